#!/usr/bin/env bash
# A headless run's whole-process cost: the peak resident memory of level 1 played through, and
# the time to the main menu (a script that waits out the splash, 5000 ms of virtual time that
# cost no real time, and ends), of `escape` (which links no window library) and, for comparison,
# of `escape-window --headless` (the same program with the window's libraries loaded).
# Usage: bench/headless_start.sh [build folder, default build/default] [runs]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build/default}"
runs="${2:-15}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
printf 'wait 5000\n' >"$tmp/menu.play"

median() { sort -n | sed -n "$(((runs + 1) / 2))p"; }

measure() {
  local name="$1" program="$2"
  [ -x "$program" ] || { echo "$name: not built ($program)"; return; }
  local peak start end times=()
  /usr/bin/time -o "$tmp/peak" -f '%M' "$program" --headless --script "$here/tests/play/level01.play" >/dev/null 2>&1
  peak=$(tail -1 "$tmp/peak")
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    "$program" --headless --script "$tmp/menu.play" >/dev/null 2>&1
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
  done
  awk -v n="$name" -v p="$peak" -v t="$(printf '%s\n' "${times[@]}" | median)" 'BEGIN {
    printf "%-26s level 1 peak %6.1f MB   to the menu %6.1f ms (median)\n", n, p / 1024, t / 1000 }'
}

echo "runs each: $runs   (goal: under 12 MB and 20 ms)"
measure "escape --headless" "$build/apps/escape/escape"
measure "escape-window --headless" "$build/apps/escape/escape-window"
