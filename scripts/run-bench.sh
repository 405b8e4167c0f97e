#!/usr/bin/env bash
# Builds the benchmarks in a release build, runs each program with repetitions,
# and ends with one "ratio NAME VALUE aim AIM" (or "memory NAME VALUE aim AIM")
# line per figure. The build folder is build-bench unless given.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
reports=()
for program in $(find "$build/bench" -maxdepth 1 -type f -executable -name 'bench_*' | sort); do
  report="$build/$(basename "$program").json"
  "$program" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$report" --benchmark_out_format=json
  reports+=("$report")
done
echo
python3 bench/ratios.py "${reports[@]}"
