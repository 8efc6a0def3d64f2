#!/usr/bin/env bash
# The board guides' runner scripts (tests/scripts/runner/guides_*.txt), each played by the built
# runner in a fresh data folder; their final dumps show the hint, the lit pin and the key X.
# Usage: guides_scripts_test.sh BEADS_BINARY SCRIPTS_FOLDER
set -euo pipefail
# shellcheck source=tests/scripts/runner_script_steps.sh
source "$(dirname "$0")/runner_script_steps.sh" "$1" "$2"

play guides_hint_and_x
expect guides_hint_and_x '.guides.hintShown' 'true'
expect guides_hint_and_x '.guides.autoMove' 'true'
expect guides_hint_and_x '.guides.litPins' '1'
expect guides_hint_and_x '.guides.litPin == .currentIndex' 'true'
expect guides_hint_and_x '.currentIndex > 2' 'true'
expect guides_hint_and_x '[.log[] | select(. == "info: Follow")] | length' '1'

play guides_hint_gone
expect guides_hint_gone '.guides.hintShown' 'false'
expect guides_hint_gone '.guides.autoMove' 'false'
expect guides_hint_gone '.guides.autoPlayPanel.shown' 'false'
# Two colours on the first level, two arrows; the first colour's bead flew through its arrow.
expect guides_hint_gone '.guides.arrowsShown' '1'
expect guides_hint_gone '.currentIndex' '1'
echo "guides scripts: all played"
