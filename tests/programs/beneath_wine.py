#!/usr/bin/env python3
"""Does for the tests what a Windows program cannot do under Wine.

link LINK TARGET   makes a link to a folder, which Wine shows as a junction or a drive. Both are Windows paths.
port NAME          puts a pseudo-terminal behind the COM port. It answers in upper case until it receives EOT.
"""

import os
import select
import sys
import tty
from pathlib import Path

DEVICES = Path(os.environ["WINEPREFIX"], "dosdevices")


def native(path):
    return DEVICES / (path[:2].lower() + path[2:].replace("\\", "/"))


def link(name, target):
    native(name).unlink(missing_ok=True)
    native(name).symlink_to(native(target).resolve())


def port(name):
    far_end, near_end = os.openpty()
    tty.setraw(near_end)
    device = DEVICES / name.lower()
    device.unlink(missing_ok=True)
    device.symlink_to(os.ttyname(near_end))
    while select.select([far_end], [], [], 60)[0] and b"\x04" not in (received := os.read(far_end, 4096)):
        os.write(far_end, received.upper())
    device.unlink()


{"link": link, "port": port}[sys.argv[1]](*sys.argv[2:])
