"""report.py BENCHMARK.exe: runs the program on two generated tester files, and compares its figures with the limits."""

import os
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

SCRIPTS = Path(__file__).resolve().parent.parent / "scripts"
SMALL, LARGE = 5_000, 50_000
RUNS = 3


def run(program, tester_file):
    with tempfile.TemporaryDirectory() as folder:
        output = subprocess.check_output([SCRIPTS / "run_test_program.sh", program, tester_file, folder], text=True)
    return {name: float(value) for name, value in map(str.split, output.splitlines())}


def measure(program):
    """The median of each figure for either size. The sizes take turns, so that a busy spell hits both."""
    runs = {SMALL: [], LARGE: []}
    with tempfile.TemporaryDirectory() as folder:
        files = {tests: f"{folder}/{tests}.sqlite3" for tests in runs}
        for tests, file in files.items():
            subprocess.check_call([sys.executable, SCRIPTS / "make_tester_file.py", "large", file, str(tests)])
        for _ in range(RUNS):
            for tests, file in files.items():
                runs[tests].append(run(program, file))
                print(f"{tests} tests:", runs[tests][-1], file=sys.stderr)
    return [{name: statistics.median(each[name] for each in size) for name in size[0]} for size in runs.values()]


def main(program):
    small, large = measure(program)
    ratios = [
        (f"import of {LARGE:,} tests", large["import"], "floor", large["import_floor"], 10),
        (f"opening the grid on {LARGE:,} tests", large["grid"], "floor", large["grid_floor"], 5),
        (f"export of {LARGE // 2:,} devices", large["export"], "floor", large["export_floor"], 10),
    ] + [
        (f"{name.replace('_', ' ')}, ten times the tests", large[name], f"{SMALL:,} tests", small[name], 12)
        for name in ("import", "second_import", "export")
    ]
    ratios.append(("opening the grid, the file with two indexes", large["grid_opened_indexed"], "without",
                   large["grid_opened"], 2))
    rows = [(what, f"{time:.2f} s", f"{label}: {base:.2f} s", time / base, limit, "times")
            for what, time, label, base, limit in ratios]
    rows.append((f"peak memory at {LARGE:,} tests", "", "", large["peak_megabytes"], 600, "MB"))

    print("| what | time | against | result | limit |\n|---|---|---|---|---|")
    for what, time, against, result, limit, unit in rows:
        print(f"| {what} | {time} | {against} | {result:.1f} {unit} | {limit}{', MISSED' * (result > limit)} |")
    check, compared = large["structure_check"], large["integrity_check_indexed"]
    print(f"\nThe grid includes a check of the file's structure, which takes SQLite alone {check:.2f} s at {LARGE:,}"
          f" tests.\nWith two indexes, comparing them with their tables takes {compared:.2f} s."
          f"\nWhere the steps' table is made anew, as for a column named rowid, the grid takes"
          f" {large['grid_opened_rebuilt']:.2f} s against {large['grid_opened']:.2f} s."
          f"\nLoad average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores.")
    return any(result > limit for *_, result, limit, _ in rows)


sys.exit(main(sys.argv[1]) if len(sys.argv) == 2 else __doc__)
