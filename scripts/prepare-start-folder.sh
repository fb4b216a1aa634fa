#!/usr/bin/env bash
# Prepares the start folder the program runs in: a copy of the delivered
# files of data/, without overwriting what the user changed there, and the
# converter programs of the build (given as the second argument), which
# must lie there beside their level tables and the hand-shake INI file.
# A converter not built is named and left out.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
dest=${1:?start folder}
build=${2:-}
mkdir -p "$dest"
if [ -d "$here/data" ]; then
  cp -rn "$here/data/." "$dest/"
fi
if [ -n "$build" ]; then
  for converter in TransMirtalYedra TransMirtalRayuela; do
    if [ -f "$build/converters/$converter" ]; then
      cp -f "$build/converters/$converter" "$dest/"
    else
      echo "$converter is not built in $build: the start folder goes without it." >&2
    fi
  done
fi
