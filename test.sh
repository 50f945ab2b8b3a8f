#!/usr/bin/env bash
# Sets up, builds and runs the tests. Arguments pass on to CTest: ./test.sh -L platform, ./test.sh -R Import.
source "$(dirname "$0")/scripts/common.sh"

"$root/scripts/setup.sh"
build check
cd "$root"
scripts/with_wine.sh ctest --preset check --parallel "$(nproc)" "$@" ||
  fail "Tests failed. Run one again with ./test.sh -R NAME."
