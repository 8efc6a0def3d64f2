/*
 * Keeps two tables from serial to live object or component, so that a stored number can be looked
 * up later and yield null once its target is gone. Scene registers objects and unregisters both
 * kinds, while GameObject registers components. A serial is not reused, so an old one cannot reach
 * a newer object.
 */
#include "engine/scene/object_ref.h"

#include <unordered_map>

#include "engine/scene/game_object.h"
#include "engine/scene/live_registry.h"

namespace engine {

namespace {
// Main thread only, like everything that touches scene objects.
std::unordered_map<std::uint64_t, Component*>& Components() {
    // Built on first use, so it is ready even for a call made during static initialisation.
    static std::unordered_map<std::uint64_t, Component*> live;
    return live;
}
std::unordered_map<std::uint64_t, GameObject*>& Objects() {
    static std::unordered_map<std::uint64_t, GameObject*> live;
    return live;
}
std::uint64_t& LastSerial() {
    static std::uint64_t serial = 0;
    return serial;
}
}  // namespace

namespace detail {

Component* LiveComponent(std::uint64_t serial) {
    // find, not operator[], which would insert a null entry for each dead serial asked about.
    auto it = Components().find(serial);
    return it == Components().end() ? nullptr : it->second;
}

GameObject* LiveGameObject(std::uint64_t serial) {
    auto it = Objects().find(serial);
    return it == Objects().end() ? nullptr : it->second;
}

std::uint64_t NextSerial() {
    // Objects and components share this counter. The first serial is 1, which leaves 0 free to
    // mean no object in ObjectRef.
    return ++LastSerial();
}
void RegisterLive(Component& component) {
    Components()[component.serial()] = &component;
}
void UnregisterLive(const Component& component) {
    Components().erase(component.serial());
    ++liveRemovals;
}
void RegisterLive(GameObject& object) {
    Objects()[object.serial()] = &object;
}
void UnregisterLive(const GameObject& object) {
    Objects().erase(object.serial());
    ++liveRemovals;
}

}  // namespace detail

ObjectRef::ObjectRef(GameObject* object) : serial_(object ? object->serial() : 0) {}

}  // namespace engine
