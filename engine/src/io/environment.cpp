/*
 * Makes two variable lookups: one reads the process environment at each call, the other finds
 * nothing, whatever the name. A variable set to an empty string still counts as found.
 */
#include "engine/io/environment.h"

#include <cstdlib>

namespace engine {

EnvironmentLookup ProcessEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    };
}

EnvironmentLookup NoEnvironment() {
    return [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
}

}  // namespace engine
