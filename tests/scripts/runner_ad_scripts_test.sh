#!/usr/bin/env bash
# The in-game ad countdown's and the audio logo ad's runner scripts (tests/scripts/runner/), each
# played by the built runner in a fresh data folder with audio ads on and the countdown switched on by its remote interval; each
# must end with exit 0, and its final dump must hold what the script leads to.
# Usage: runner_ad_scripts_test.sh BEADS_BINARY SCRIPTS_FOLDER
set -euo pipefail
# shellcheck source=tests/scripts/runner_script_steps.sh
source "$(dirname "$0")/runner_script_steps.sh" "$1" "$2"
export BEADS_ANALYTICS_REMOTECONFIG_AUTOADINTERVAL=100 BEADS_ADS_ENABLEAUDIOADS=true

play ad_countdown
expect ad_countdown '.adCountdown | {counting, shown}' '{"counting":false,"shown":false}'
expect ad_countdown '[.analytics["ads_mediation.jsonl"][] | select(.call == "ShowInterstitial")] | length' '1'
expect ad_countdown '[.analytics["custom_events.jsonl"][] | .args.value? // empty | select(test("placement=AutoInGame"))] | length' '1'

play audio_ad
expect audio_ad '.audioAd | {started, playing, spotsPlayed}' '{"started":true,"playing":false,"spotsPlayed":1}'
expect audio_ad '[.analytics["audio_ads.jsonl"][] | .call // .event | select(. == "Show" or . == "show" or . == "click" or . == "close")]' '["Show","show","click","close"]'
expect audio_ad '[.analytics["audio_ads.jsonl"][] | select(.call == "Show") | .gameTime | floor]' '[66]'
expect audio_ad '[.analytics["custom_events.jsonl"][] | .args.value? // empty | select(test("type=audioInter"))] | length' '3'
echo "ad runner scripts: all played"
