#!/usr/bin/env bash
# with_wine.sh [--own-display] COMMAND...
# Runs a command with a private Wine prefix and a virtual display, and removes both afterwards. $WINE is the loader.
#   --own-display        show windows on your own $DISPLAY instead
#   QUILLON_WINEPREFIX   names a prefix to keep, which saves the ten seconds that a new one takes
#   QUILLON_DPI          the display's dots per inch, 96 unless given (144 shows how the dialogs scale)
source "$(dirname "$0")/common.sh"

# Without its preloader, this Wine's loader lies below 4 GB, and the kernel puts its heap anywhere in the gigabyte above
# it. About once in 1500 starts, the heap covers the page that Wine needs at 0x7ffe0000, and the program ends with
# status 1 before it runs, saying nothing unless WINEDEBUG shows errors. A fixed layout, which every process under this
# one inherits, keeps the heap just above the loader.
if ((!(0x$(</proc/self/personality) & 0x40000))) && setarch "$(uname -m)" -R true 2>/dev/null; then
  exec setarch "$(uname -m)" -R "$0" "$@"
fi

scratch=$(mktemp -d)
display_server=
small_disk=
clean_up() {
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w 2>/dev/null || true
  [[ -z $display_server ]] || kill "$display_server" 2>/dev/null || true
  [[ -z $small_disk ]] || umount "$small_disk" || umount -l "$small_disk" || true
  rm -rf "$scratch"
}

# Not "wine": that prefers the 32-bit loader, which many build machines cannot start.
export WINE=/usr/lib/wine/wine64 WINEPREFIX=${QUILLON_WINEPREFIX:-$scratch/prefix}
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES='mscoree=;mshtml=;winemenubuilder.exe=;winedbg.exe=' LANG=C.UTF-8
unset LC_ALL
wineserver=/usr/lib/wine/wineserver64
trap clean_up EXIT

dpi=${QUILLON_DPI:-96}
[[ $dpi =~ ^[0-9]+$ ]] || fail "QUILLON_DPI must be a number, not \"$dpi\"."

if [[ $1 == --own-display ]]; then
  shift
  managed=Y
else
  # This display has no window manager, for which Wine would wait two seconds whenever a window is hidden.
  managed=N
  mkfifo "$scratch/display"
  Xvfb -displayfd 3 -screen 0 1280x900x24 -dpi "$dpi" -nolisten tcp -noreset 3>"$scratch/display" >"$scratch/log" 2>&1 &
  display_server=$!
  read -r number <"$scratch/display" || fail "The virtual display did not start: $(cat "$scratch/log")"
  export DISPLAY=:$number
fi

# A disk of 1 MB that tests may fill, to see what the add-in does when a disk is full. Mounting it takes root, which CI
# has; elsewhere those tests are skipped.
unset QUILLON_SMALL_DISK
mkdir "$scratch/small_disk"
if mount -t tmpfs -o size=1m,mode=0700 quillon_small_disk "$scratch/small_disk" 2>/dev/null; then
  small_disk=$scratch/small_disk
  export QUILLON_SMALL_DISK=$small_disk
fi

# Wine's server, services and desktop stay up until the end, so that each program starts quickly and none of them
# inherits, and holds open, the output of the command.
mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
# Started as wine64, Wine misses its own fonts, and would lay dialogs out in a wider one than Tahoma.
ln -sf /usr/share/wine/fonts/{marlett,symbol,tahoma,tahomabd}.ttf "$WINEPREFIX/drive_c/windows/Fonts"
{ "$wineserver" -p && "$WINE" wineboot &&
  "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$managed" /f &&
  "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f; } </dev/null >"$scratch/log" 2>&1 ||
  fail "Wine could not prepare $WINEPREFIX (is another run using it?): $(cat "$scratch/log")"
# Without its own HTML engine Wine knows no program for the help pages. This hands them to your browser.
[[ $managed == N ]] || "$WINE" reg add 'HKCR\.html' /ve /d htmlfile /f </dev/null >/dev/null 2>&1
"$WINE" explorer /desktop </dev/null >/dev/null 2>&1 &

"$@"
