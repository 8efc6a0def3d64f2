#pragma once
// The error line of a reference the scene builder did not set.

#include <string>

namespace game {

// Logs "<holder>: <reference> is not wired (<consequence>); set it in
// GameSceneBuilder::WireCollaborators". Returns false, so a caller can write
// `if (!ref) return Unwired(...);`.
bool Unwired(const std::string& holder, const std::string& reference,
             const std::string& consequence);

}  // namespace game
