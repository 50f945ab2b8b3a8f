#!/usr/bin/env bash
# Builds the product, runs its 32-bit development host with the 32-bit DLL through one import and one export, and checks
# the results: under 32-bit Wine where the machine has it, else in the emulated guest that RUN32 names.
source "$(dirname "$0")/common.sh"

"$root/scripts/setup.sh"
build win32
job=$(mktemp -d)
trap 'rm -rf "$job"' EXIT
cp -r "$root/build/win32/stage/." "$job"
printf '%s\r\n' '@echo off' \
  'Bin\devhost.exe import Samples\sample.sqlite3 --data result --language en' 'if errorlevel 1 exit 1' \
  'Bin\devhost.exe export result --data result' 'if errorlevel 1 exit 1' >"$job/job.bat"

emulator=${RUN32:-$root/../shared/tools/run32}
if /usr/lib/wine/wine --version >/dev/null 2>&1; then
  (cd "$job" && QUILLON_WINEPREFIX= "$root/scripts/with_wine.sh" bash -c '"$WINE" cmd /c job.bat')
elif [[ -x $emulator ]]; then
  "$emulator" "$job" cmd /c job.bat
else
  echo "Skipped the run of the 32-bit product: this machine has neither 32-bit Wine nor an emulator for it."
  exit
fi || fail "The 32-bit product did not import and export the sample; its messages are above."

python3 "$root/tests/end_to_end/check_round_trip.py" "$job/Samples/sample.sqlite3" "$job/result"
