"""Fails when the base library defines a function or a variable outside a template that its DLL does not export: other
modules of the host link to all of it.

check_exports.py OBJDUMP DLL OBJECT..., for a 64-bit build, whose names have no leading underscore."""

import re
import subprocess
import sys
from pathlib import Path

# Internal to their file, and so not exported: the serial port class reaches the ports through them.
INTERNAL = {
    "WIN::PortExists(WIN::ECom)",
    "WIN::FindExistingPorts(WIN::CComNoList&)",
    "WIN::ComNameToPort(char const*)",
    "WIN::GetPortName(WIN::ECom)",
    "WIN::GetPortTypeNames(WIN::CComTypeNameList&)",
    "WIN::GetPortTypeName(WIN::ECom, bool)",
}

# [ 12](sec  3)(fl 0x00)(ty   20)(scl   2) (nx 0) 0x00000000 _ZN3BTL...
SYMBOL = re.compile(r"\[\s*\d+\]\(sec\s+(\d+)\)\(fl 0x00\)\(ty\s+\w+\)\(scl\s+2\) \(nx \d\) 0x[0-9a-f]+ (\S+)")
SECTION = re.compile(r"^\s*(\d+)\s+(\.\S+)\s+[0-9a-f]{8}", re.MULTILINE)


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, check=True).stdout


def exports(objdump, dll):
    table = run(objdump, "-p", dll).split("[Ordinal/Name Pointer] Table", 1)[1]
    return set(re.findall(r"^\s*\[\s*\d+\] (\S+)", table, re.MULTILINE))


def defined_symbols(objdump, obj):
    """The external symbols that the object defines outside a COMDAT section, where inline functions and templates are."""
    listing = run(objdump, "-h", "-t", obj)
    sections = {int(number) + 1: name for number, name in SECTION.findall(listing)}
    for section, name in SYMBOL.findall(listing):
        if "$" not in sections.get(int(section), "$"):
            yield name


def is_template_or_generated(demangled):
    head = demangled.split("(", 1)[0]
    return "<" in head or demangled.startswith(("typeinfo", "vtable", "guard variable")) or "{lambda" in demangled


def main(objdump, dll, *objects):
    filt = str(Path(objdump).with_name(Path(objdump).name.replace("objdump", "c++filt")))
    exported = exports(objdump, dll)
    names = {name for obj in objects for name in defined_symbols(objdump, obj)}
    missing = sorted(names - exported)
    demangled = run(filt, *missing).splitlines() if missing else []
    problems = [d for d in demangled if not is_template_or_generated(d) and d not in INTERNAL]
    for problem in problems:
        print(f"not exported: {problem}")
    print(f"{len(names)} symbols checked, {len(problems)} not exported")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
