#!/usr/bin/env bash
# Formats the C++ sources. With --check it only reports what is not formatted.
source "$(dirname "$0")/common.sh"

options=(-i)
[[ ${1:-} != --check ]] || options=(--dry-run --Werror)
cd "$root"
find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -n 40 -P "$(nproc)" clang-format "${options[@]}" ||
  fail "Some sources are not formatted. Run scripts/format.sh."
