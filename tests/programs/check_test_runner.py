"""Runs scripts/run_test_programs.bat on a program that crashes. The arguments are that program and the batch file."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CRASHER, BATCH = map(Path, sys.argv[1:3])
del sys.argv[1:3]


class TestRunner(unittest.TestCase):
    def test_counts_a_crash_as_a_failure(self):
        with tempfile.TemporaryDirectory() as folder:
            job = Path(folder)
            for name, source in ((f"tests/{CRASHER.name}", CRASHER), ("scripts/run_test_programs.bat", BATCH)):
                (job / name).parent.mkdir(exist_ok=True)
                shutil.copy(source, job / name)
            command = [os.environ["WINE"], "cmd", "/c", r"scripts\run_test_programs.bat", CRASHER.stem]
            result = subprocess.run(command, cwd=job, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        lines = result.stdout.decode().splitlines()
        self.assertEqual(result.returncode, 1, lines)
        self.assertIn(f"{CRASHER.stem}: failed together; each test again alone", lines)
        self.assertIn("  FAILED alone: Crashing.Always", lines)


unittest.main()
