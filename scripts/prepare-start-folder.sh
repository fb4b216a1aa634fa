#!/usr/bin/env bash
# Prepares the start folder the program runs in: a copy of the delivered
# files of data/, without overwriting what the user changed there.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
dest=${1:?start folder}
mkdir -p "$dest"
if [ -d "$here/data" ]; then
  cp -rn "$here/data/." "$dest/"
fi
