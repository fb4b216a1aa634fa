#!/usr/bin/env bash
# Times bench_generate on the sample school and the make_sample_school
# variants with 8 and 12 groups a year at powers 2, 4 and 5 (seed 1): the
# minimum over RUNS runs of the process's wall time and of the
# generation's own seconds, and the share of the wall time outside the
# generation (start-up and end).
#
#   bench/time_generation.sh [BUILD] [RUNS]
#
# POWERS and SCHOOLS (sample g8 g12) narrow the runs.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/bench/generation_schools.sh"
build=$(cd "${1:-$here/build}" && pwd)
runs=${2:-3}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

make_schools "$build/bench/make_sample_school" "$here" "$scratch/schools"
printf '%-7s %5s %9s %9s %8s\n' school power wall generate outside
for school in ${SCHOOLS:-$(school_names)}; do
  for power in ${POWERS:-2 4 5}; do
    best_wall='' best_gen=''
    for _ in $(seq "$runs"); do
      read -r wall rest <<<"$(run_generation "$build/bench/bench_generate" "$here" \
        "$scratch/schools/$school.dat" "$power" 1 "$scratch/run")"
      gen=${rest##*seconds=}
      if [ -z "$best_wall" ] || (($(echo "$wall < $best_wall" | bc))); then best_wall=$wall; fi
      if [ -z "$best_gen" ] || (($(echo "$gen < $best_gen" | bc))); then best_gen=$gen; fi
    done
    printf '%-7s %5s %9.3f %9.3f %7.0f%%\n' "$school" "$power" "$best_wall" "$best_gen" \
      "$(echo "100 * ($best_wall - $best_gen) / $best_wall" | bc -l)"
  done
done
