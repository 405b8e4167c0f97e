#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each on its committed seed
# corpus: briefly for `smoke` (part of make test), longer for `long` (make fuzz).
# New inputs found go to a work folder, never into the committed corpus.
set -euo pipefail
mode=${1:-smoke}
cd "$(dirname "$0")/.."
build=build-fuzz
seconds=10
[[ "$mode" == long ]] && seconds=${FUZZ_SECONDS:-300}

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DQUORVEL_FUZZ=ON -DQUORVEL_CORE_ONLY=ON \
  -DQUORVEL_TESTS=OFF -DQUORVEL_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"

status=0
for target in $(find "$build/fuzz" -maxdepth 1 -type f -executable -name 'fuzz_*' | sort); do
  name=$(basename "$target")
  seeds="fuzz/corpus/${name#fuzz_}"
  work="fuzz/corpus-work/${name#fuzz_}"
  mkdir -p "$work"
  echo "== $name ($seconds s)"
  if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
       "$work" "$seeds" >"$build/$name.log" 2>&1; then
    echo "$name failed; its log:"; tail -n 60 "$build/$name.log"; status=1
  fi
done
exit $status
