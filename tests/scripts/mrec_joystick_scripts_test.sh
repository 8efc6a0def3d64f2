#!/usr/bin/env bash
# The committed runner scripts of the MREC panel and the developer joystick, played by the
# built runner in fresh data folders; their dumps must show the MREC up (and the ad library's
# MREC in it) after an idle spell, then closed by its control, and the joystick's direction
# for a short drag, a far one that draws its base along, and after the release.
# Usage: mrec_joystick_scripts_test.sh BEADS_BINARY SCRIPTS_FOLDER
set -euo pipefail
# shellcheck source=tests/scripts/runner_script_steps.sh
source "$(dirname "$0")/runner_script_steps.sh" "$1" "$2"

play mrec_shown
expect mrec_shown '.mrec | {shown, adShown}' '{"shown":true,"adShown":true}'
expect mrec_shown '.panels.mrecPanel' 'true'
expect mrec_shown '[.log[] | select(. == "info: Mrec Showing")] | length' '1'
expect mrec_shown \
  '[.analytics[][] | select(.args.value? // "" | startswith("type=mrec;action=show"))] | length' '1'

play mrec_show_close
expect mrec_show_close '.mrec' '{"adShown":false,"idleSeconds":0,"shown":false}'
expect mrec_show_close '[.log[] | select(. == "info: Mrec Showing")] | length' '1'

# Off for players: the joystick is not on screen and the command says so.
mkdir -p "$work/no_joystick"
if "$beads" run --data-dir "$work/no_joystick" --script "$scripts/joystick_half.txt" \
  >"$work/no_joystick.out" 2>&1; then
  fail "joystick_half.txt ran without the developer setting"
fi
grep -q "no joystick on screen" "$work/no_joystick.out" || fail "no_joystick: $(cat "$work/no_joystick.out")"

export BEADS_DEV_SHOWJOYSTICK=true
play joystick_half
expect joystick_half '.joystick | {shown, touching, direction}' \
  '{"shown":true,"touching":true,"direction":{"x":0.5,"y":0}}'
expect joystick_half '.joystick | .handle.x - .base.x == .radius / 2' 'true'

play joystick_far
expect joystick_far '.joystick.direction' '{"x":0,"y":1}'
expect joystick_far '.joystick | .base.y > .rest.y + .radius' 'true'

play joystick_release
expect joystick_release '.joystick | {touching, direction}' \
  '{"touching":false,"direction":{"x":0,"y":0}}'
expect joystick_release '.joystick | .base == .rest and .handle == .rest' 'true'
echo "mrec and joystick scripts: ok"
