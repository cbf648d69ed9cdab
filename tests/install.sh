#!/usr/bin/env bash
# The README's "Installing" recipe run as written, into a DESTDIR: the Release build, installed as
# a package ships it, then the installed tree checked and the installed program played headless.
set -euo pipefail
cd "$(dirname "$0")/.."

recipe=$(awk '/^## Installing/ { found = 1; next }
              found && /^```sh$/ { inside = 1; next }
              inside && /^```$/ { exit }
              inside' README.md)
if [ -z "$recipe" ]; then
  echo "install: README.md has no sh block under \"Installing\"" >&2
  exit 1
fi
prefix=$(sed -n 's/.*--prefix \([^ ]*\).*/\1/p' <<<"$recipe")
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
tree="$dest$prefix"

fail() {
  echo "install: $*" >&2
  exit 1
}
echo "install: the README's recipe, into a DESTDIR:"
sed 's/^/  /' <<<"$recipe"
DESTDIR="$dest" bash -euo pipefail -c "$recipe" >"$dest/recipe.log" 2>&1 ||
  fail "the recipe failed:"$'\n'"$(cat "$dest/recipe.log")"
for program in escape escape-window; do
  [ -x "$tree/bin/$program" ] || fail "no bin/$program"
  readelf --section-headers "$tree/bin/$program" | grep -q -e '\.symtab' -e '\.debug_' &&
    fail "bin/$program is not stripped"
done
[ -f "$tree/share/escape/assets/stage/timeline.json" ] || fail "no assets in share/escape/assets"
[ -f "$tree/share/doc/escape/play-scripts.md" ] || fail "no play-script guide in share/doc/escape"
entry="$tree/share/applications/escape.desktop"
[ -f "$entry" ] || fail "no desktop entry share/applications/escape.desktop"
desktop-file-validate "$entry" || fail "the desktop entry is not valid (above)"
exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -x "$tree/bin/$exec" ] || fail "the desktop entry starts '$exec', which is not installed"
compgen -G "$tree/share/icons/hicolor/*/apps/$icon.*" >/dev/null ||
  fail "the desktop entry's icon '$icon' is not installed in share/icons/hicolor"
megabytes() {
  du -cs --apparent-size -B1 "$@" | tail -n 1 | awk '{ printf "%.1f MB", $1 / 1e6 }'
}
echo "install: $(megabytes "$tree") in $(find "$tree" -type f | wc -l) files, the programs $(megabytes "$tree"/bin/*)"

# The installed program plays every play script headless, then shows that the assets it finds are
# the installed ones, not the source tree's: a stage file added to them shows on the main menu.
play() {
  "$tree/bin/escape" --headless --script "$1" >"$dest/out" 2>&1 ||
    fail "the installed program failed $1:"$'\n'"$(cat "$dest/out")"
}
for script in tests/play/*.play; do
  play "$script"
done
cat >"$tree/share/escape/assets/stage/installed.json" <<'JSON'
{"instances": [{"name": "installedOnly", "kind": "shape", "frames": 2, "rect": [0, 0, 10, 10]}]}
JSON
printf 'wait 5200\nexpect frame menuScreen\nexpect visible installedOnly\n' >"$dest/installed.play"
play "$dest/installed.play"
echo "install: the installed program played $(ls tests/play/*.play | wc -l) play scripts with its own assets"
