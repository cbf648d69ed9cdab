#!/usr/bin/env bash
# Runs a command under a virtual X server of its own: `tests/virtual_x.sh WxHxDEPTH COMMAND...`.
# The server picks a free display number itself (-displayfd) and says which once it listens, so
# that many of these started at once never meet on one display, as guessing a free number first
# (xvfb-run -a) does.
set -euo pipefail
screen="$1"
shift
tmp="$(mktemp -d)"
xvfb=""
finish() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap finish EXIT
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$tmp/display" 2>"$tmp/log" &
xvfb=$!
for _ in $(seq 200); do
  grep -q . "$tmp/display" 2>/dev/null && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.05
done
display="$(tr -dc 0-9 <"$tmp/display")"
if [ -z "$display" ]; then
  echo "virtual_x.sh: the virtual X server did not start:" >&2
  cat "$tmp/log" >&2
  exit 1
fi
status=0
DISPLAY=":$display" "$@" || status=$?
exit "$status"
