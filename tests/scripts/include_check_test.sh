#!/bin/bash
# The include check on small trees: a clean tree passes; a feature folder including the flow's
# implementation, a feature folder declared on it, and a mutual pair each fail with their line.
# Usage: include_check_test.sh <cmake/check_includes.cmake>
set -u
check="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
failures=0

mkdir -p "$tree/game/shared" "$tree/game/flow" "$tree/game/core" "$tree/game/economy" "$tree/game/scene"
echo '#pragma once' > "$tree/game/shared/s.h"
echo '#include "game/shared/s.h"' > "$tree/game/flow/f.h"
echo '#include "game/flow/f.h"' > "$tree/game/core/c.h"
echo '#include "game/flow/f.h"' > "$tree/game/economy/e.cpp"
printf '#include "game/core/c.h"\n#include "game/economy/e.h"\n' > "$tree/game/scene/b.cpp"

# rules <economy's dependencies> <flow's dependencies>
rules() {
    cat > "$tree/rules.cmake" <<RULES
set(BEADS_UNITS "game_shared;game_flow;game_core;game_economy;game_scene")
set(BEADS_UNIT_game_shared_FOLDER "game/shared")
set(BEADS_UNIT_game_shared_PREFIX "game/shared/")
set(BEADS_UNIT_game_shared_DEPENDS "")
set(BEADS_UNIT_game_flow_FOLDER "game/flow")
set(BEADS_UNIT_game_flow_PREFIX "game/flow/")
set(BEADS_UNIT_game_flow_DEPENDS "$2")
set(BEADS_UNIT_game_core_FOLDER "game/core")
set(BEADS_UNIT_game_core_PREFIX "game/core/")
set(BEADS_UNIT_game_core_DEPENDS "game_shared;game_flow")
set(BEADS_UNIT_game_economy_FOLDER "game/economy")
set(BEADS_UNIT_game_economy_PREFIX "game/economy/")
set(BEADS_UNIT_game_economy_DEPENDS "$1")
set(BEADS_UNIT_game_scene_FOLDER "game/scene")
set(BEADS_UNIT_game_scene_PREFIX "game/scene/")
set(BEADS_UNIT_game_scene_DEPENDS "game_shared;game_flow;game_core;game_economy")
set(BEADS_SEALED_UNITS "game_core")
set(BEADS_ASSEMBLERS "game_scene")
set(BEADS_INCLUDE_EXCEPTIONS "")
RULES
}

# expect <name> <exit code> <text the output must hold, or empty>
expect() {
    local output code
    output="$(cmake -DRULES="$tree/rules.cmake" -DSOURCE_DIR="$tree" -P "$check" 2>&1)"
    code=$?
    if [ "$code" -ne "$2" ] || { [ -n "$3" ] && ! grep -qF -- "$3" <<<"$output"; }; then
        echo "FAIL $1: exit $code, output:"
        echo "$output"
        failures=$((failures + 1))
    else
        echo "ok   $1"
    fi
}

rules "game_shared;game_flow" "game_shared"
expect "a clean tree" 0 ""

echo '#include "game/core/c.h"' >> "$tree/game/economy/e.cpp"
expect "a feature folder including core" 1 \
    'game/economy/e.cpp includes "game/core/c.h", but only game_scene may include game_core (read the flow through game/flow/)'
sed -i '$d' "$tree/game/economy/e.cpp"

rules "game_shared;game_flow;game_core" "game_shared"
expect "a feature folder declared on core" 1 \
    "game_economy depends on game_core, which only game_scene may use"

rules "game_shared;game_flow" "game_shared;game_economy"
expect "a mutual pair" 1 "dependency cycle between game_flow and game_economy"

exit $((failures > 0))
