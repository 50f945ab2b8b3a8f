#!/usr/bin/env bash
# Sets up, builds and starts the development host with the add-in.
source "$(dirname "$0")/scripts/common.sh"

usage() {
  cat <<'END'
Usage: ./run.sh [OPTION...]                 open the development host; without a display, import the sample file
                                            and export it again
       ./run.sh import FILE [OPTION...]     import a tester file, unattended
       ./run.sh export FOLDER [OPTION...]   export the device list into a new file in the folder, unattended

  --data DIR         holds host.sqlite3 and the user's settings; made when missing (default: build/win64/stage/UserData,
                     and without a display build/demo/data, which is made anew each time)
  --language de|en   the language of the add-in's texts (default: the one used last with DIR, at first German)
  --help             show this

Unattended, the host picks the add-in's menu entry and works the real dialogs: it imports all rows with the standard
task kind, and cancels any other question. Each message is printed as "info: ...", "warning: ..." or "error: ...".
The exit status is 0, or 1 after a warning, an error or a cancelled question, or 2 for wrong arguments.
END
}

command=() options=() data=
while (($#)); do
  case $1:${2:-} in
  --help:* | -h:*) usage && exit ;;
  import:?* | export:?*) command+=("$1" "$2") ;;
  --data:?*) data=$2 ;;
  --language:de | --language:en) options+=("$1" "$2") ;;
  *) usage >&2 && exit 2 ;;
  esac
  shift 2
done

# Standard output is kept for the add-in's messages.
"$root/scripts/setup.sh" >&2
build win64 devhost >&2
stage=$root/build/win64/stage

# A Wine prefix that is kept starts much faster, but serves one run at a time.
if [[ -z ${QUILLON_WINEPREFIX:-} ]]; then
  exec 9>"$cache/wine.lock"
  if flock -n 9; then export QUILLON_WINEPREFIX=$cache/wine; fi
fi

display=()
devhost() {
  "$root/scripts/with_wine.sh" "${display[@]}" \
    bash -c 'exec "$WINE" "$@"' wine "$stage/Bin/devhost.exe" "$@" ${data:+--data "$data"} "${options[@]}" 9>&-
}

if ((${#command[@]})); then
  devhost "${command[@]}"
elif [[ -n ${DISPLAY:-} ]]; then
  display=(--own-display)
  devhost
else
  demo=$root/build/demo
  rm -rf "$demo"
  data=${data:-$demo/data}
  echo "There is no display. Importing $stage/Samples/sample.sqlite3"
  devhost import "$stage/Samples/sample.sqlite3"
  echo "Exporting the host's device list"
  devhost export "$demo/export"
  echo "The host's database: $data/host.sqlite3"
  echo "The exported file:   $(ls "$demo"/export/*.sqlite3)"
fi
