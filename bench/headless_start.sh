#!/usr/bin/env bash
# A headless run's whole-process cost: the peak resident memory of level 1 played through, the
# time to the main menu (a script that waits out the splash, 5000 ms of virtual time that cost
# no real time, and ends), and the shared objects the run loaded (by the dynamic loader's own
# account, those loaded later by dlopen too), of `escape` (which links no window library) and,
# for comparison, of `escape-window --headless` (the same program with the window's libraries
# loaded).
# The time is taken twice: with the run's temporary data folder where TMPDIR says (each save is
# synced to disk, which a loaded disk makes slow), and on tmpfs (/dev/shm), the program alone.
# Usage: bench/headless_start.sh [build folder, default build/default] [runs]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build/default}"
runs="${2:-15}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
printf 'wait 5000\n' >"$tmp/menu.play"
ram=/dev/shm
[ -d "$ram" ] && [ -w "$ram" ] || ram="${TMPDIR:-/tmp}"

median() { sort -n | sed -n "$(((runs + 1) / 2))p"; }

# Median real time of the menu script, in microseconds, with TMPDIR=$1.
menu_time() {
  local start end times=()
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    TMPDIR="$1" "$program" --headless --script "$tmp/menu.play" >/dev/null 2>&1
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
  done
  printf '%s\n' "${times[@]}" | median
}

measure() {
  local name="$1" program="$2" peaks=() objects
  [ -x "$program" ] || { echo "$name: not built ($program)"; return; }
  for ((i = 0; i < runs; i++)); do
    /usr/bin/time -o "$tmp/peak" -f '%M' "$program" --headless --script "$here/tests/play/level01.play" >/dev/null 2>&1
    peaks+=("$(tail -1 "$tmp/peak")")
  done
  objects=$(LD_DEBUG=files "$program" --headless --script "$here/tests/play/level01.play" 2>&1 >/dev/null |
            grep -c 'generating link map' || true)
  awk -v n="$name" -v p="$(printf '%s\n' "${peaks[@]}" | median)" -v t="$(menu_time "${TMPDIR:-/tmp}")" \
      -v r="$(menu_time "$ram")" -v o="$objects" 'BEGIN {
    printf "%-26s level 1 peak %5.1f MB  %2d shared objects   to the menu %6.1f ms, on tmpfs %5.1f ms\n",
           n, p / 1024, o, t / 1000, r / 1000 }'
}

echo "runs each: $runs, medians   (goal: under 12 MB and 20 ms)"
measure "escape --headless" "$build/apps/escape/escape"
measure "escape-window --headless" "$build/apps/escape/escape-window"
