# Shared by the generation scripts of bench/: the three schools and one
# run of bench_generate in a start folder of its own. Sourced, not run.

# make_sample_school variants besides the delivered sample school.
GROUP_VARIANTS="8 12"

# make_schools MAKE_SAMPLE_SCHOOL REPO FOLDER: leaves sample.dat, g8.dat
# and g12.dat in FOLDER.
make_schools() {
  local maker=$1 repo=$2 folder=$3
  mkdir -p "$folder"
  cp "$repo/data/ejemplo/instituto_ejemplo.dat" "$folder/sample.dat"
  for groups in $GROUP_VARIANTS; do
    "$maker" "$folder/g$groups.dat" "$groups" >/dev/null
  done
}

school_names() { echo sample $(for g in $GROUP_VARIANTS; do echo "g$g"; done); }

# run_generation BENCH_GENERATE REPO SCHOOL_FILE POWER SEED FOLDER:
# runs one generation with FOLDER as the start folder (made afresh from
# REPO's data/) and prints "<wall seconds> <cpu seconds> <bench_generate's
# last line>"; the processor time (user and system) varies less than the
# wall time on a busy machine. The run's backup file stays in FOLDER as
# RESPALDO.DAT.
run_generation() {
  local bench=$1 repo=$2 school=$3 power=$4 seed=$5 folder=$6
  rm -rf "$folder"
  bash "$repo/scripts/prepare-start-folder.sh" "$folder"
  cp "$school" "$folder/school.dat"
  local start end line cpu
  start=$(date +%s.%N)
  line=$(cd "$folder" && QT_QPA_PLATFORM=offscreen /usr/bin/time -f '%U %S' -o cpu.txt \
    "$bench" school.dat --seed "$seed" --potencia "$power" 2>stderr.txt | tail -1)
  end=$(date +%s.%N)
  cpu=$(awk '{ print $1 + $2 }' "$folder/cpu.txt")
  printf '%.3f %.3f %s\n' "$(echo "$end - $start" | bc)" "$cpu" "$line"
}
