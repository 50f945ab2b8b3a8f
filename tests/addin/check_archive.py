"""check_archive.py RUNNER PROGRAM: has the test program write an archive, and reads it with Python's own ZIP reader."""

import subprocess
import sys
import zipfile
from pathlib import Path

subprocess.run([*sys.argv[1:], "--gtest_filter=ZipWriter.*"], check=True)
folder = Path(sys.argv[2]).parent / "archive"
with zipfile.ZipFile(folder / "archive.zip") as archive:
    entries = [(entry.filename, entry.compress_type, entry.flag_bits) for entry in archive.infolist()]
    assert entries == [("empty", 8, 2), ("sub/text.zip.txt", 8, 2), ("noise", 8, 2), ("packed.GZ", 0, 0)], entries
    for entry in archive.infolist():
        source = folder / entry.filename
        assert archive.read(entry) == source.read_bytes(), entry
        assert entry.external_attr == 0x81800020, entry
        assert entry.extra == b"UT\x05\x00\x07" + int(source.stat().st_mtime).to_bytes(4, "little"), entry
