#!/usr/bin/env bash
# The level list's and the special offer's runner scripts (tests/scripts/runner/), each played
# by the built runner in a fresh data folder; each must end with exit 0, and its final dump must
# hold what the script leads to.
# Usage: runner_scripts_test.sh BEADS_BINARY SCRIPTS_FOLDER
set -euo pipefail
# shellcheck source=tests/scripts/runner_script_steps.sh
source "$(dirname "$0")/runner_script_steps.sh" "$1" "$2"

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
