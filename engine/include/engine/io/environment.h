#pragma once
// Reading environment variables through a function, so tests can hand in their own.

#include <functional>
#include <optional>
#include <string>

namespace engine {

// Reads one environment variable; empty when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

// The process's own environment.
EnvironmentLookup ProcessEnvironment();
// An environment with nothing set.
EnvironmentLookup NoEnvironment();

}  // namespace engine
