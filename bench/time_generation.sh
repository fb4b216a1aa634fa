#!/usr/bin/env bash
# Times bench_generate on the sample school and the make_sample_school
# variants with 8 and 12 groups a year at powers 2, 4 and 5 (seed 1): the
# minimum over RUNS runs of the process's wall time, of its processor time
# and of the generation's own seconds, and the share of the wall time
# outside the generation (start-up and end).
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
# The smaller of two numbers.
least() { if [ -z "$1" ] || (($(echo "$2 < $1" | bc))); then echo "$2"; else echo "$1"; fi; }

printf '%-7s %5s %9s %9s %9s %8s\n' school power wall cpu generate outside
for school in ${SCHOOLS:-$(school_names)}; do
  for power in ${POWERS:-2 4 5}; do
    best_wall='' best_cpu='' best_gen=''
    for _ in $(seq "$runs"); do
      read -r wall cpu rest <<<"$(run_generation "$build/bench/bench_generate" "$here" \
        "$scratch/schools/$school.dat" "$power" 1 "$scratch/run")"
      best_wall=$(least "$best_wall" "$wall")
      best_cpu=$(least "$best_cpu" "$cpu")
      best_gen=$(least "$best_gen" "${rest##*seconds=}")
    done
    printf '%-7s %5s %9.3f %9.3f %9.3f %7.0f%%\n' "$school" "$power" "$best_wall" "$best_cpu" "$best_gen" \
      "$(echo "100 * ($best_wall - $best_gen) / $best_wall" | bc -l)"
  done
done
