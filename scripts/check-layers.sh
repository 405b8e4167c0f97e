#!/usr/bin/env bash
# Fails when a source file includes from a layer above its own, or from a
# room beside it on the same floor. The floors, from the ground up:
#   0 text      the texts for people: the translation hook and templates
#   1 storage   files read whole and replaced safely (POSIX and the standard library)
#   2 editing   the map model, its geometry and tools; the drawing area
#   3 mapfiles  the map formats, pages, reading, detection (Qt Core only)
#   3 platform  pictures, the profile, the help book, colours
#   4 shell     the editor's window, commands and dialogs
#   4 cli       quorvel-map
# text lies under storage, not beside it, because storage's messages go
# through the translation hook too.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A floor=([text]=0 [storage]=1 [editing]=2 [mapfiles]=3 [platform]=3 [shell]=4 [cli]=4)
status=0
for room in "${!floor[@]}"; do
  [[ -d "src/$room" ]] || continue
  while IFS=: read -r file _ text; do
    target=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$text")
    [[ -n "${floor[$target]+x}" && "$target" != "$room" ]] || continue
    if ((floor[$target] >= floor[$room])); then
      echo "$file: includes from $target (floor ${floor[$target]}) into $room (floor ${floor[$room]}): $text"
      status=1
    fi
  done < <(grep -rnE '^#include "[a-z_]+/' "src/$room" || true)
done
if ((status == 0)); then echo "layers: no include runs up or across"; fi
exit $status
