#!/usr/bin/env bash
# Lists the tests of the last ctest run in a build folder that skipped themselves
# (GTEST_SKIP), each with the reason it gave, so that a capability the machine
# lacks (the superuser, mount namespaces, a tool) is seen in the summary rather
# than passing unnoticed.
set -euo pipefail
build=${1:-build}
log="$build/Testing/Temporary/LastTest.log"
[[ -f "$log" ]] || exit 0
# gtest writes "FILE:LINE: Skipped", the reason on the lines below, then
# "[  SKIPPED ] NAME (N ms)"; its closing list repeats the name without the reason.
awk '
  /: Skipped$/ { reading = 1; reason = ""; next }
  reading && /^\[  SKIPPED \] / {
    reading = 0
    name = $0
    sub(/^\[  SKIPPED \] /, "", name)
    sub(/ \([0-9]+ ms\)$/, "", name)
    print "  " name ": " (reason == "" ? "(no reason given)" : reason)
    next
  }
  reading && NF { reason = reason (reason == "" ? "" : " ") $0 }
' "$log" | sort -u > "$build/skipped-tests.txt"
count=$(wc -l < "$build/skipped-tests.txt")
if ((count == 0)); then
  echo "no test skipped itself ($build)"
else
  echo "$count tests skipped themselves ($build), each saying what it lacked:"
  cat "$build/skipped-tests.txt"
fi
