#!/usr/bin/env bash
# The services' runner scripts (tests/scripts/runner/): the no-network panel and its retry
# control, the review sheet, and the review service's errors, each played by the built runner
# in a fresh data folder; each must end with exit 0, and its final dump must hold what the
# script leads to.
# Usage: services_scripts_test.sh BEADS_BINARY SCRIPTS_FOLDER
set -euo pipefail
# shellcheck source=tests/scripts/runner_script_steps.sh
source "$(dirname "$0")/runner_script_steps.sh" "$1" "$2"

# The script itself fails unless the panel is up after the first check and still up a second
# after the route came back; the retry control then hides it.
play no_network_retry
expect no_network_retry '[.online, .network, .panels.noNetworkPanel]' '[true,"on",false]'

play review_sheet
expect review_sheet '[.log[] | select(test("Review|Rate Us"))]' \
  '["info: Rate Us Clicked","info: Review Requested","info: Rate Us Clicked","info: Review Requested"]'
expect review_sheet '.reviewSheet' 'true'

play review_errors
expect review_errors '[.log[] | select(test("Review|Rate Us|LaunchFlow"))]' \
  '["info: Rate Us Clicked","info: Review Requested","error: Review Error: ServiceUnavailable","info: Rate Us Clicked","info: Review Requested","error: LaunchFlowOperation Error: InternalError"]'
expect review_errors '.reviewSheet' 'false'
echo "services scripts: all played"
