#!/usr/bin/env bash
# Any bytes as a record file, read and counted under libFuzzer with the sanitizers on, for
# about twenty seconds. Usage: tools/fuzz_records.sh RECORD_FUZZ_BINARY BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
fuzzer=$1
work=$2
# Each run rewrites a record with fsync: memory-backed files keep the runs many.
fuzz_tmp=/tmp
if [ -d /dev/shm ] && [ -w /dev/shm ]; then fuzz_tmp=/dev/shm; fi
rm -rf "$work/corpus" && mkdir "$work/corpus"
if TMPDIR=$fuzz_tmp "$fuzzer" -max_total_time=20 -runs=300000 -max_len=256 \
  -artifact_prefix="$work/" -print_final_stats=1 "$work/corpus" "$PWD/tests/fuzz/seeds" \
  > "$work/log.txt" 2>&1; then
  echo "record fuzzing: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/log.txt" | grep -o '[0-9]*$') inputs, no fault"
else
  tail -n 60 "$work/log.txt"
  echo "record fuzzing found a fault; the input is in $work/"
  exit 1
fi
