# Shared by the scripts; to be sourced.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/quillon

fail() {
  printf 'error: %s\n' "$*" >&2
  exit 1
}

# build PRESET [TARGET...]: configures on first use, then builds what changed.
build() {
  local preset=$1
  shift
  if [[ ! -f $root/build/$preset/build.ninja ]]; then
    cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null ||
      fail "CMake could not configure '$preset'. Mend what it reports, delete build/$preset and try again."
  fi
  cmake --build "$root/build/$preset" ${1:+--target "$@"} ||
    fail "The '$preset' build failed; the compiler's messages are above."
}
