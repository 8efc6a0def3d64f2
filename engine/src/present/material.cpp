/*
 * Gives property names integer ids shared by all materials, and reads a material's values from one
 * map per type, keyed by those ids. Ids follow the order in which names are first seen, so they
 * may differ from run to run and should not be saved.
 */
#include "engine/present/material.h"

#include <deque>
#include <mutex>

namespace engine {

namespace {

struct PropertyNames {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::deque<std::string> names;  // a deque keeps references stable as it grows
};

PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

// The plain auto return type makes a copy, so the caller never gets a reference to the local
// fallback.
template <class Map>
auto Lookup(const Map& map, int id, typename Map::mapped_type fallback) {
    auto it = map.find(id);
    return it == map.end() ? fallback : it->second;
}

}  // namespace

int Material::PropertyToId(std::string_view name) {
    PropertyNames& registry = Names();
    std::lock_guard lock(registry.mutex);
    auto [it, added] = registry.ids.try_emplace(std::string(name), 0);
    if (added) {
        // An id is the name's index in names, so the first name gets 0 and the next 1. Both
        // containers must grow together under the lock.
        it->second = static_cast<int>(registry.names.size());
        registry.names.emplace_back(name);
    }
    return it->second;
}

const std::string& Material::PropertyName(int id) {
    static const std::string unknown;
    PropertyNames& registry = Names();
    std::lock_guard lock(registry.mutex);
    if (id < 0 || id >= static_cast<int>(registry.names.size())) return unknown;
    // Names are only ever appended, so the reference stays good after the lock is released.
    return registry.names[id];
}

int Material::GetInt(int id) const {
    return Lookup(ints_, id, 0);
}
float Material::GetFloat(int id) const {
    return Lookup(floats_, id, 0.0f);
}
Color Material::GetColor(std::string_view name) const {
    // Asking by name registers a name not seen before, and takes the registry lock on each call.
    return Lookup(colors_, PropertyToId(name), Color::Clear());
}
std::string Material::GetTexture(std::string_view name) const {
    return Lookup(textures_, PropertyToId(name), std::string());
}

bool Material::HasProperty(int id) const {
    return ints_.count(id) || floats_.count(id) || colors_.count(id) || textures_.count(id);
}

}  // namespace engine
