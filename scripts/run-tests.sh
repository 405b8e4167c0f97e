#!/usr/bin/env bash
# Runs every test of the main build through ctest; then the further suites that
# the project has (each adds itself below). Exits non-zero when any fails.
set -euo pipefail
build=${1:-build}
cd "$(dirname "$0")/.."
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
