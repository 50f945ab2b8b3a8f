#!/usr/bin/env bash
# run_test_program.sh build/NAME/tests/PROGRAM.exe [ARGUMENT...]
# Starts a test program, inside with_wine.sh, so that it finds the DLLs of its build.
stage=$(realpath "$(dirname "$1")/../stage")
stage=Z:${stage//\//\\}
WINEPATH="$stage\\Bin;$stage\\AddIns\\Quillon" exec "${WINE:?run this through ./test.sh or scripts/with_wine.sh}" "$@"
