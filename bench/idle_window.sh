#!/usr/bin/env bash
# The window program's idle cost: started under a virtual X server at the main menu, the splash
# let pass, then its CPU time (user and system, from /proc/PID/stat) sampled over 10 s and
# printed as the percentage of one core it took. Goal: under 2%.
# Usage: bench/idle_window.sh [build folder, default build/default] [seconds to sample, default 10]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build/default}"
seconds="${2:-10}"
program="$build/apps/escape/escape-window"
[ -x "$program" ] || program="$build/apps/escape/escape"
[ -x "$program" ] || { echo "not built: $program" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed" >&2; exit 1; }
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# Inside the X server: the program at the menu, its CPU over the sample, then it is ended.
cat >"$tmp/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
set -euo pipefail
program="$1" seconds="$2" data="$3"
env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY "$program" --data-dir "$data" >/dev/null 2>&1 &
pid=$!
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
# The splash lasts five seconds; a second more for the menu to settle.
sleep 6
kill -0 "$pid" 2>/dev/null || { echo "the program ended before the sample" >&2; exit 1; }
hz=$(getconf CLK_TCK)
t0=$(ticks); s0=$(date +%s%N)
sleep "$seconds"
t1=$(ticks); s1=$(date +%s%N)
kill "$pid"
wait "$pid" 2>/dev/null || true
awk -v t="$((t1 - t0))" -v hz="$hz" -v ns="$((s1 - s0))" 'BEGIN {
  printf "idle window at the main menu: %.1f%% of a core over %.1f s (goal: under 2%%)\n",
         100 * (t / hz) / (ns / 1e9), ns / 1e9 }'
INSIDE
chmod +x "$tmp/inside.sh"
mkdir -p "$tmp/data"
xvfb-run -a -s "-screen 0 1024x768x24" "$tmp/inside.sh" "$program" "$seconds" "$tmp/data"
