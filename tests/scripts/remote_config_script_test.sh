#!/usr/bin/env bash
# The committed runner script that changes the interstitial interval remotely mid-session,
# played by the built runner with the level-end interstitials on. Its dump must show the values
# in force and the level-end interstitial refused; the same script without the remote change
# shows that interstitial.
# Usage: remote_config_script_test.sh BEADS_BINARY SCRIPTS_FOLDER
set -euo pipefail
# shellcheck source=tests/scripts/runner_script_steps.sh
source "$(dirname "$0")/runner_script_steps.sh" "$1" "$2"
export BEADS_ADS_SHOWADSONLEVELENDBEFORE=true

interstitials='[.analytics["custom_events.jsonl"][] | select(.args.name? == "Ad")
  | .args.value | select(startswith("type=interstatial;action=show"))] | length'

play remote_interval_change
expect remote_interval_change '.remoteConfig.values' \
  '{"a_adinterval":null,"adinterval":"120","audioads":null,"autoadinterval":"90"}'
expect remote_interval_change '.remoteConfig | [.adsShownInterval, .inGameAdsEnabled, .inAdsInterval]' \
  '[120,true,90]'
expect remote_interval_change '.abName' '"control"'
expect remote_interval_change '.levelIndex' '3'
expect remote_interval_change "$interstitials" '1'
expect remote_interval_change '[.log[] | select(. == "info: Remote Ad interval:120")] | length > 0' 'true'
expect remote_interval_change '[.log[] | select(. == "info: False time elapsed")] | length' '1'

# The same session without the remote change: the default 30 s lets the interstitial show.
grep -v '^remote ' "$scripts/remote_interval_change.txt" >"$work/unchanged.txt"
scripts="$work"
play unchanged
expect unchanged '.remoteConfig.adsShownInterval' '30'
expect unchanged '.levelIndex' '3'
expect unchanged "$interstitials" '2'
echo "remote config script: ok"
