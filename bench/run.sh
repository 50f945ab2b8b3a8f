#!/usr/bin/env bash
# Measures import and export against their floors with the optimised 64-bit build, and prints the table of
# docs/performance.md. Fails when a limit is missed.
source "$(dirname "$0")/../scripts/common.sh"

"$root/scripts/setup.sh"
build win64 benchmark
"$root/scripts/with_wine.sh" python3 "$root/bench/report.py" "$root/build/win64/bench/benchmark.exe"
