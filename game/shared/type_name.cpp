/*
 * Demangles a type's name and drops its leading namespaces, keeping any template arguments.
 */
#include "game/shared/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game {

std::string DemangledSimpleName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    auto templateStart = name.find('<');
    // Searching backwards from the first '<' stops a "::" inside the template arguments from being
    // taken for the scope.
    auto scope = name.rfind("::", templateStart);
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace game
