#!/usr/bin/env bash
# Runs every test: the main build's suite through ctest, the same suite again in
# a build with AddressSanitizer and UndefinedBehaviorSanitizer, and a short run
# of each fuzz target. Exits non-zero when anything fails.
set -euo pipefail
build=${1:-build}
cd "$(dirname "$0")/.."
jobs=$(nproc)
status=0

echo "== tests ($build)"
ctest --test-dir "$build" --output-on-failure -j "$jobs" || status=1
skipped_main=$(scripts/list-skipped-tests.sh "$build")
table="$build/tests/peers/agreement-table.txt"
if [[ -f "$table" ]]; then
  echo "== agreement of Apache and Chromium with the editor's hit testing"
  cat "$table"
fi

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVEL_SANITIZE=ON -DQUORVEL_BENCH=OFF \
  -DQUORVEL_WERROR=ON >/dev/null
cmake --build build-asan -j "$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:suppressions=$PWD/tests/support/asan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0"
ctest --test-dir build-asan --output-on-failure -j "$jobs" || status=1
skipped_asan=$(scripts/list-skipped-tests.sh build-asan)

echo "== fuzz targets, short run"
scripts/run-fuzz.sh smoke || status=1

echo "== tests that skipped themselves"
echo "$skipped_main"
echo "$skipped_asan"

exit $status
