#!/usr/bin/env bash
# scripts/level_bonus_claim.txt on the built runner: the run that claims the level bonus ends in
# the ironing stage with the stars shown on the meter paid on top of what the same run had
# before the claim (the run without its claim, from the same fresh data folder, says how many).
# Usage: level_bonus_script_test.sh SCRIPT BEADS_BINARY
set -euo pipefail
# shellcheck source=tests/scripts/runner_script_steps.sh
source "$(dirname "$0")/runner_script_steps.sh" "$2" "$(dirname "$1")"
script=$(realpath "$1")

# The same run stopped just before its claim.
sed '/^tap claimBtn/,$d' "$script" >"$work/before.txt"
"$beads" run --data-dir "$work/before" --script "$work/before.txt" --dump "$work/before.json" \
  --dump-analytics none || fail "the run up to the claim exited with $?"
"$beads" run --data-dir "$work/after" --script "$script" --dump "$work/after.json" \
  --dump-analytics none || fail "the claiming run exited with $?"

python3 - "$work/before.json" "$work/after.json" <<'PY' || fail "the dumps do not show the bonus paid"
import json, sys
before = json.load(open(sys.argv[1]))
after = json.load(open(sys.argv[2]))
meter = after["levelBonus"]
shown = int(meter["starCount"])
paid = after["currencies"]["Star"] - before["currencies"]["Star"]
print(f"meter: {meter}; stars before {before['currencies']['Star']}, after {after['currencies']['Star']}")
assert before["levelBonus"]["shown"] and before["levelBonus"]["swinging"], before["levelBonus"]
assert shown in (500, 300, 200, 100), shown
assert paid == shown, (paid, shown)
assert not meter["swinging"], "the claim stopped the cursor"
assert after["stage"] == 2 and after["levelState"] == "start", "the ironing stage follows"
assert "info: Give Rewards" in after["log"], "the payment is logged"
PY
