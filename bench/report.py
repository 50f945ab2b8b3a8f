"""report.py BENCHMARK.exe: runs the program on two generated tester files, and compares its figures with the limits."""

import os
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

SCRIPTS = Path(__file__).resolve().parent.parent / "scripts"
SMALL, LARGE = 5_000, 50_000
# Name: kind of generated file, its tests, and how often it is run. The small files' figures are a few tenths of a
# second, which one busy moment can double: they are run more often, and their least figures count. The large file's
# figures are the median of its runs. The file of one device has the small file's tests, all of one device.
FILES = {"small": ("large", SMALL, 5), "large": ("large", LARGE, 3), "one_device": ("one", SMALL, 3)}
# Host calls of the first import per test, by "Class.Method": a count, the same on every machine. Each limit lies less
# than one call above the count, so that one call more for each test misses it. Functions that are called less than
# once in two tests are summed up as "other".
CALL_LIMITS = {
    "_ARoObject.SetAString": 39.4,
    "_ARoObject.SetInteger": 31.9,
    "_ARoObject.SetFloat": 22.4,
    "_CRoDatabase.CreateRecord": 21.9,
    "_CRoContainer.AddItem": 20.4,
    "_CRoRecord._GetObject": 12.8,
    "_ARoObject.GetInt64": 7.4,
    "_CRoDatabase.LoadRecord": 7.7,
    "_ARoObject.SetDateTime": 7.4,
    "_ARoObject.IsNull": 5.4,
    "_ARoObject.GetDateTime": 4.9,
    "_ARoObject.SetInt64": 4.9,
    "_ARoObject.GetInteger": 3.9,
    "_ARoObject.Save": 3.9,
    "_CRoRecord._SetObject": 3.9,
    "_ARoObject.GetAString": 1.4,
    "_ARoObject.SetAMemo": 1.9,
    "_ARoObject.SetBoolean": 1.4,
    "_CRoDatabase.GenTestReportNo": 1.4,
    "_CRoContainer.GetCount": 0.9,
}
OTHER_CALLS_LIMIT = 0.4
ALL_CALLS_LIMIT = 197.7


def run(program, tester_file):
    with tempfile.TemporaryDirectory() as folder:
        output = subprocess.check_output([SCRIPTS / "run_test_program.sh", program, tester_file, folder], text=True)
    return {name: float(value) for name, value in map(str.split, output.splitlines())}


def measure(program):
    """The least of each figure for the small files, the median for the large one, by name of file. The files take
    turns, so that a busy spell hits all of them."""
    runs = {name: [] for name in FILES}
    with tempfile.TemporaryDirectory() as folder:
        files = {name: f"{folder}/{name}.sqlite3" for name in FILES}
        for name, (kind, tests, _) in FILES.items():
            subprocess.check_call([sys.executable, SCRIPTS / "make_tester_file.py", kind, files[name], str(tests)])
        for turn in range(max(count for *_, count in FILES.values())):
            for name, (*_, count) in FILES.items():
                if turn < count:
                    runs[name].append(run(program, files[name]))
                    print(f"{name}:", runs[name][-1], file=sys.stderr)
    pick = {name: statistics.median if name == "large" else min for name in FILES}
    return {name: {figure: pick[name](each[figure] for each in figures) for figure in figures[0]}
            for name, figures in runs.items()}


def call_rows(figures):
    calls = {name.removeprefix("calls:"): count / figures["tests"]
             for name, count in figures.items() if name.startswith("calls:") and count > 0}
    listed = sorted((name for name, count in calls.items() if count >= 0.5 or name in CALL_LIMITS),
                    key=lambda name: -calls[name])
    other = sum(count for name, count in calls.items() if name not in listed)
    rows = [(f"host calls per imported test: `{name}`", calls[name], CALL_LIMITS.get(name, 0)) for name in listed]
    rows += [("host calls per imported test: other", other, OTHER_CALLS_LIMIT),
             ("host calls per imported test: all", sum(calls.values()), ALL_CALLS_LIMIT)]
    return [(what, "", "", f"{count:.2f}", count, limit) for what, count, limit in rows]


def main(program):
    figures = measure(program)
    small, large, one_device = figures["small"], figures["large"], figures["one_device"]
    ratios = [
        (f"import of {LARGE:,} tests", large["import"], "floor", large["import_floor"], 7),
        (f"opening the grid on {LARGE:,} tests", large["grid"], "floor", large["grid_floor"], 5),
        (f"export of {LARGE // 2:,} devices", large["export"], "floor", large["export_floor"], 10),
        # In the same process: what the first import left behind must not slow down what follows.
        (f"second import of {LARGE:,} tests", large["second_import"], "the first", large["import"], 0.6),
        ("opening the grid again, after the imports", large["grid_opened"], "the first", large["grid"], 1.5),
    ] + [
        (f"{name.replace('_', ' ')}, ten times the tests", large[name], f"{SMALL:,} tests", small[name], 12)
        for name in ("import", "second_import", "export")
    ]
    # A device's tests must cost what the tests of many devices cost.
    ratios.append((f"import of {SMALL:,} tests of one device", one_device["import"], "two to a device",
                   small["import"], 2))
    ratios.append(("opening the grid, the file with two indexes", large["grid_opened_indexed"], "without",
                   large["grid_opened"], 2))
    # A limit below 2 is judged by hundredths.
    rows = [(what, f"{time:.2f} s", f"{label}: {base:.2f} s", f"{time / base:.{1 + (limit < 2)}f} times", time / base,
             limit) for what, time, label, base, limit in ratios]
    peak = large["peak_megabytes"]
    rows.append((f"peak memory at {LARGE:,} tests", "", "", f"{peak:.1f} MB", peak, 600))
    rows += call_rows(large)

    print("| what | time | against | result | limit |\n|---|---|---|---|---|")
    for what, time, against, shown, result, limit in rows:
        print(f"| {what} | {time} | {against} | {shown} | {limit}{', MISSED' * (result > limit)} |")
    check, compared = large["structure_check"], large["integrity_check_indexed"]
    print(f"\nThe grid includes a check of the file's structure, which takes SQLite alone {check:.2f} s at {LARGE:,}"
          f" tests.\nWith two indexes, comparing them with their tables takes {compared:.2f} s."
          f"\nWhere the steps' table is made anew, as for a column named rowid, the grid takes"
          f" {large['grid_opened_rebuilt']:.2f} s against {large['grid_opened']:.2f} s."
          f"\nLoad average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores.")
    return any(result > limit for *_, result, limit in rows)


sys.exit(main(sys.argv[1]) if len(sys.argv) == 2 else __doc__)
