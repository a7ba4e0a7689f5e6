#!/usr/bin/env bash
# Sets up, builds and runs every test layer (units and scenarios over the fake platform,
# the real platform headless, the generated assets, the game end to end under Xvfb, the
# Debian package), builds the browser game and plays it in headless Chromium, the same
# for the Windows game under Wine, then fuzzes the record files briefly and runs the units
# and scenarios again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps/test.sh
jobs=$(nproc)

# The play command shares this folder with the tests and benchmarks turned off.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
  -DORVANDEL_BENCHMARKS=ON >/dev/null
cmake --build build -j "$jobs"
# The package test reads the .deb this writes.
./package.sh deb >/dev/null
ctest --test-dir build --output-on-failure -j "$jobs"

tools/test_web.sh

# The Windows game: cross-compiled with mingw-w64, its units, scenarios and e2e under Wine.
tools/test_windows.sh

# Any bytes as a record file, read and counted under libFuzzer with the sanitizers on.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DORVANDEL_FUZZ=ON -DORVANDEL_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz -j "$jobs" --target record_fuzz
# Each run rewrites a record with fsync: memory-backed files keep the runs many.
fuzz_tmp=/tmp
if [ -d /dev/shm ] && [ -w /dev/shm ]; then fuzz_tmp=/dev/shm; fi
rm -rf build-fuzz/corpus && mkdir build-fuzz/corpus
if TMPDIR=$fuzz_tmp build-fuzz/tests/record_fuzz -max_total_time=20 -runs=300000 -max_len=256 \
  -artifact_prefix="$PWD/build-fuzz/" -print_final_stats=1 "$PWD/build-fuzz/corpus" "$PWD/tests/fuzz/seeds" \
  > build-fuzz/log.txt 2>&1; then
  echo "record fuzzing: $(grep -o 'stat::number_of_executed_units: *[0-9]*' build-fuzz/log.txt | grep -o '[0-9]*$') inputs, no fault"
else
  tail -n 60 build-fuzz/log.txt
  echo "record fuzzing found a fault; the input is in build-fuzz/"
  exit 1
fi

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVANDEL_SANITIZE=ON \
  -DORVANDEL_BENCHMARKS=OFF >/dev/null
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -LE 'e2e|package'
