#!/usr/bin/env bash
# scripts/play on a machine without a display: the demo plays in a fresh temporary data folder and
# says which, leaves the player's own data folder untouched, and prints a few dozen lines at most.
# The real script runs in a copy of the repository's layout whose setup and build steps do
# nothing (the game is built already), so the test installs and builds nothing.
# Usage: play_without_display_test.sh SCRIPTS_PLAY BEADS_BINARY
set -euo pipefail
play=$(realpath "$1")
beads=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/repo/scripts" "$work/repo/build/default" "$work/bin" "$work/home" "$work/tmp"
cp "$play" "$work/repo/scripts/play"
printf '#!/bin/sh\nexit 0\n' >"$work/repo/scripts/setup"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/cmake"
chmod +x "$work/repo/scripts/play" "$work/repo/scripts/setup" "$work/bin/cmake"
ln -s "$beads" "$work/repo/build/default/beads"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

play_demo() {
  env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" XDG_DATA_HOME="$work/home/data" \
    TMPDIR="$work/tmp" PATH="$work/bin:$PATH" "$work/repo/scripts/play" "$@" 2>&1
}

output=$(play_demo) || fail "scripts/play exited with $?: $output"
echo "$output"
lines=$(printf '%s\n' "$output" | wc -l)
((lines <= 36)) || fail "$lines lines printed; a few dozen at most"
for expected in "level 0 (Level_Heart) passed" "level 2 (" "autoplay: 3 levels in "; do
  grep -qF "$expected" <<<"$output" || fail "no '$expected' in the output"
done
[[ -z "$(ls -A "$work/home")" ]] || fail "the player's own folders were written: $(find "$work/home")"
demo_dir=$(grep -o "$work/tmp/beads-demo\.[A-Za-z0-9]*" <<<"$output" | head -n 1)
[[ -n "$demo_dir" ]] || fail "the output does not say which folder the demo played in"
[[ -f "$demo_dir/prefs.db" && -f "$demo_dir/beads.log" ]] || fail "nothing saved in $demo_dir"
grep -qF "[info] L-State Log:pass" "$demo_dir/beads.log" || fail "the debug log is not in beads.log"

# A folder given on the command line is the one played in.
output=$(play_demo --data-dir "$work/given") || fail "scripts/play --data-dir exited with $?"
[[ -f "$work/given/prefs.db" ]] || fail "--data-dir was not played in"
[[ $(ls "$work/tmp" | wc -l) -eq 1 ]] || fail "a temporary folder was made although --data-dir was given"
[[ -z "$(ls -A "$work/home")" ]] || fail "the player's own folders were written"
echo "PASS"
