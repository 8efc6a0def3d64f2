/*
 * Reports a missing reference to the engine's error log and leaves stopping to the caller.
 */
#include "game/flow/wiring.h"

#include "engine/log/log.h"

namespace game {

bool Unwired(const std::string& holder, const std::string& reference,
             const std::string& consequence) {
    engine::Log::Error(holder + ": " + reference + " is not wired (" + consequence +
                       "); set it in GameSceneBuilder::WireCollaborators");
    // Fixed for any input: the arguments are only text.
    return false;
}

}  // namespace game
