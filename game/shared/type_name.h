#pragma once
// The simple (unqualified) name of a class, as objects made for it are named.

#include <string>
#include <typeinfo>

namespace game {

std::string DemangledSimpleName(const std::type_info& type);

template <class T>
std::string SimpleTypeName() {
    return DemangledSimpleName(typeid(T));
}

}  // namespace game
