#!/usr/bin/env bash
# The level list's and the special offer's runner scripts (tests/scripts/runner/), each played
# by the built runner in a fresh data folder; each must end with exit 0, and its final dump must
# hold what the script leads to.
# Usage: runner_scripts_test.sh BEADS_BINARY SCRIPTS_FOLDER
set -euo pipefail
beads=$(realpath "$1")
scripts=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# play NAME: plays NAME.txt into its own data folder and leaves its dump in $work/NAME.json.
play() {
  mkdir -p "$work/$1"
  "$beads" run --data-dir "$work/$1" --script "$scripts/$1.txt" --dump "$work/$1.json" \
    >"$work/$1.out" 2>&1 || fail "$1.txt exited with $?: $(cat "$work/$1.out")"
}

# holds NAME TEXT: the dump of NAME has a line with TEXT.
holds() {
  grep -qF -- "$2" "$work/$1.json" || fail "$1: the dump has no line with '$2'"
}

play level_list_pick
holds level_list_pick '"levelIndex": 12,'
holds level_list_pick '"levelState": "start",'

play level_list_unlock
holds level_list_unlock '"LockedLevels": "1,6,10,11,15,18,21,23,25,27,29,33,36,38,41,45,47",'
holds level_list_unlock '"levelIndex": 3,'

play special_offer
holds special_offer '"specialOfferPanel": false,'
holds special_offer '"LevelCompletePanel": true,'

play special_offer_not_after_5
holds special_offer_not_after_5 '"specialOfferPanel": false,'
holds special_offer_not_after_5 '"LevelCompletePanel": true,'
echo "runner scripts: all played"
