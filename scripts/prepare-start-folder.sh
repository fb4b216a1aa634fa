#!/usr/bin/env bash
# Prepares the start folder the program runs in: a copy of the delivered
# files of data/, without overwriting what the user changed there, and the
# converter programs of the build (given as the second argument), which
# must lie there beside their level tables and the hand-shake INI file.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
dest=${1:?start folder}
build=${2:-}
mkdir -p "$dest"
if [ -d "$here/data" ]; then
  cp -rn "$here/data/." "$dest/"
fi
if [ -n "$build" ] && [ -d "$build/converters" ]; then
  cp -f "$build"/converters/* "$dest/"
fi
