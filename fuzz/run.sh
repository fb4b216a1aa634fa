#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a number of seconds each, on
# a working copy of its seed corpus. Findings land in <build>/fuzz-findings.
# Usage: fuzz/run.sh <build dir> <seconds per target>
set -euo pipefail
build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
status=0
for seeds in "$here"/corpus/*/; do
  target=$(basename "$seeds")
  work="$build/fuzz-corpus/$target"
  findings="$build/fuzz-findings"
  mkdir -p "$work" "$findings"
  extra=()
  # The whole-size project target starts from the sample school too.
  if [ "$target" = fuzz_project_file_full ]; then extra=("$here/../data/ejemplo"); fi
  echo "== $target: ${seconds}s"
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -artifact_prefix="$findings/$target-" \
      -print_final_stats=1 "$work" "$seeds" "${extra[@]}"; then
    echo "!! $target found a failure; see $findings" >&2
    status=1
  fi
done
exit $status
