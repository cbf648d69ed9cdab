#!/usr/bin/env bash
# What ./play adds before the game starts on a built tree: `./play --headless --script X` against
# the program alone, with a script that only waits, several runs each; prints the medians.
# Usage: bench/play_wrapper.sh [runs]   (builds build/play first if it is not there; PLAY=other
# wrapper times another copy of ./play)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-15}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
printf 'wait 5000\n' >"$tmp/tiny.play"
"$here/play" --version >/dev/null 2>&1  # builds the game if needed
program="$here/build/play/apps/escape/escape"

# Median wall time of a command, in microseconds.
median_us() {
  local times=() start end
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p"
}

alone=$(median_us "$program" --headless --script "$tmp/tiny.play")
wrapped=$(median_us "${PLAY:-$here/play}" --headless --script "$tmp/tiny.play")
printf 'runs each:            %d\n' "$runs"
awk -v a="$alone" -v w="$wrapped" 'BEGIN {
  printf "program alone:        %6.1f ms\n./play:               %6.1f ms\n", a / 1000, w / 1000
  printf "the wrapper (median): %6.1f ms  (goal: under 150 ms)\n", (w - a) / 1000 }'
