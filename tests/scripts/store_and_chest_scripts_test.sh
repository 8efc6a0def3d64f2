#!/usr/bin/env bash
# The committed runner scripts of the bead store and the flying chest, played by the built
# runner in fresh data folders; their dumps must show the shape bought and laid, and the chest
# caught and paid.
# Usage: store_and_chest_scripts_test.sh BEADS_BINARY SCRIPTS_FOLDER
set -euo pipefail
# shellcheck source=tests/scripts/runner_script_steps.sh
source "$(dirname "$0")/runner_script_steps.sh" "$1" "$2"

play store_buy_and_lay
expect store_buy_and_lay '.store' '{"active":"HearthPin","owned":["Pin","HearthPin"]}'
expect store_buy_and_lay '.prefs.OwnedItems' '"1,4"'
expect store_buy_and_lay '.prefs.ActiveHama' '"HearthPin"'
expect store_buy_and_lay '.currencies.Star' '100'
expect store_buy_and_lay '[.beads[].shape] | unique' '["HearthPin"]'
expect store_buy_and_lay '.beads | length > 0' 'true'
expect store_buy_and_lay \
  '[.analytics[][] | select(.args.name? == "Item_Activated") | .args.value]' \
  '["Product ID=1;Level=;0","Product ID=4;Level=;0"]'

play chest_catch
expect chest_catch '.currencies.Star' '500'
expect chest_catch '.chest.state' '"rewarded"'
expect chest_catch '[.log[] | select(startswith("info: FlyChest: Add Coin"))] | length' '1'
echo "store and chest scripts: ok"
