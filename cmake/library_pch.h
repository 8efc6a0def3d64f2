// Precompiled for every library (BEADS_PCH): the heavy third-party and standard headers only,
// never our own, so that editing a game file never rebuilds the header.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
