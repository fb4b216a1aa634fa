#!/usr/bin/env bash
# Checks that this tree generates the same timetables as an earlier commit:
# bench_generate on the sample school and on make_sample_school variants
# with 8 and 12 groups a year, at powers 2, 4 and 5 with seeds 1 to 3, and
# the backup files of both compared byte by byte.
#
#   bench/compare_generation.sh COMMIT [BUILD]
#
# COMMIT is built in a worktree of its own under ${TMPDIR:-/tmp}; BUILD is
# this tree's build folder (default build). Exit status 1 when a backup
# differs. POWERS, SEEDS and SCHOOLS (sample g8 g12) narrow the runs: a
# power-5 run of the largest school takes minutes.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/bench/generation_schools.sh"
commit=$(git -C "$here" rev-parse --short "${1:?commit}")
build=$(cd "${2:-$here/build}" && pwd)
scratch=${TMPDIR:-/tmp}/mirtal-compare-$commit
ref=$scratch/tree

if [ ! -d "$ref" ]; then
  git -C "$here" worktree add --detach "$ref" "$commit" >/dev/null
fi
cmake -S "$ref" -B "$ref/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$ref/build" --target bench_generate make_sample_school >/dev/null
cmake --build "$build" --target bench_generate >/dev/null

make_schools "$ref/build/bench/make_sample_school" "$ref" "$scratch/schools"
differ=0
for school in ${SCHOOLS:-$(school_names)}; do
  for power in ${POWERS:-2 4 5}; do
    for seed in ${SEEDS:-1 2 3}; do
      before=$(run_generation "$ref/build/bench/bench_generate" "$ref" "$scratch/schools/$school.dat" \
        "$power" "$seed" "$scratch/run-before")
      after=$(run_generation "$build/bench/bench_generate" "$here" "$scratch/schools/$school.dat" \
        "$power" "$seed" "$scratch/run-after")
      verdict=same
      cmp -s "$scratch/run-before/RESPALDO.DAT" "$scratch/run-after/RESPALDO.DAT" || { verdict=DIFFERENT; differ=1; }
      echo "$school power=$power seed=$seed $verdict | before: $before | after: $after"
    done
  done
done
[ "$differ" = 0 ] && echo "all backups identical" || echo "some backups differ"
exit "$differ"
