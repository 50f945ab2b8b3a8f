#!/usr/bin/env bash
# Installs the missing Debian packages and fetches the dependencies' sources. Needs no network once that is done.
source "$(dirname "$0")/common.sh"

packages=(
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix libz-mingw-w64-dev googletest
  cmake ninja-build ccache clang-format python3 unzip
  wine wine64 fonts-wine xvfb
  dpkg-dev gcc libc6-dev make tcl # to make SQLite's single source file
)

install_packages() {
  local missing=() sudo=() package
  command -v dpkg-query >/dev/null || fail "This set-up is for Debian 12. Elsewhere, see README.md for building by hand."
  for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get -qq update || echo "warning: not every package list could be updated" >&2
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq install --no-install-recommends "${missing[@]}" >/dev/null ||
    fail "The packages could not be installed. Check the network, or install them yourself: ${missing[*]}"
}

# Prints the machine's own package sources as deb-src entries into the folder $1.
derive_source_lists() {
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ ! -f $file ]] || sed -n 's/^deb /deb-src /p' "$file"
  done >"$1/derived.list"
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ ! -f $file ]] || sed 's/^Types:.*/Types: deb-src/' "$file" >"$1/${file##*/}"
  done
}

fetch_sources() {
  [[ -d $cache/sqlite && -d $cache/jsoncpp ]] && return
  echo "Fetching the sources of SQLite and jsoncpp into $cache"
  mkdir -p "$cache"
  scratch=$(mktemp -d "$cache/fetching.XXXXXX")
  trap 'rm -rf "$scratch"' EXIT
  cd "$scratch"
  mkdir -p sources lists/partial archive sqlite
  derive_source_lists sources

  # A private configuration: the machine's own stays as it is.
  local apt=(apt-get -qq -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$scratch/sources"
    -o "Dir::State::Lists=$scratch/lists" -o "Dir::Cache=$scratch/archive")
  "${apt[@]}" update >log 2>&1 || true # a foreign repository may offer no sources
  "${apt[@]}" source sqlite3 libjsoncpp >>log 2>&1 ||
    fail "The source packages sqlite3 and libjsoncpp could not be fetched. Check the network."$'\n'"$(tail log)"

  (cd sqlite3-*/ && ./configure && make sqlite3.c && cp sqlite3.c sqlite3.h ../sqlite) >log 2>&1 ||
    fail "SQLite's source file could not be made:"$'\n'"$(tail log)"
  rm -rf "$cache/sqlite" "$cache/jsoncpp"
  mv sqlite "$cache/sqlite"
  mv libjsoncpp-*/ "$cache/jsoncpp"
}

install_packages
fetch_sources
