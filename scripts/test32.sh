#!/usr/bin/env bash
# test32.sh [--guest] [PROGRAM...]
# Builds the tests in the 32-bit build (preset check32) and runs their programs once under 32-bit Wine: on this machine
# when it has that, else in the emulated guest of ../shared/tools/run32.
#   --guest    in the guest all the same
#   PROGRAM    a name such as platform_tests; the default is every test program
# RUN32 names the emulator if it lies elsewhere; RUN32_SECONDS bounds the guest's run.
source "$(dirname "$0")/common.sh"

guest=
if [[ ${1:-} == --guest ]]; then
  guest=Y
  shift
fi
"$root/scripts/setup.sh"
build check32
cd "$root/build/check32"
programs=("$@")
((${#programs[@]})) || mapfile -t programs < <(ls tests/*_tests.exe | xargs -n1 basename | sed 's/\.exe$//')

job=$(mktemp -d)
trap 'rm -rf "$job"' EXIT
mkdir -p "$job/tests" "$job/scripts"
cp -r stage "$job/stage"
cp tests/*.exe tests/*.dll tests/*.py "$job/tests"
cp "$root/scripts/run_test_programs.bat" "$job/scripts"
command=(cmd /c 'scripts\run_test_programs.bat' "${programs[@]}")

emulator=${RUN32:-$root/../shared/tools/run32}
if [[ -z $guest ]] && /usr/lib/wine/wine --version >/dev/null 2>&1; then
  (cd "$job" && QUILLON_WINEPREFIX= "$root/scripts/with_wine.sh" bash -c '/usr/lib/wine/wine "$@"' - "${command[@]}")
elif [[ -x $emulator ]]; then
  "$emulator" "$job" "${command[@]}"
else
  fail "This machine has neither 32-bit Wine nor the emulator $emulator."
fi || fail "32-bit tests failed; their output is above."
