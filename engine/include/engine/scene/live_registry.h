#pragma once
// The scene's record of which objects and components are alive, behind the never-dangling refs.

#include <cstddef>
#include <cstdint>

namespace engine {
class Component;
class GameObject;
namespace detail {
std::uint64_t NextSerial();
void RegisterLive(Component& component);
void UnregisterLive(const Component& component);
void RegisterLive(GameObject& object);
void UnregisterLive(const GameObject& object);
// The blocks of entries the live tables hold (for the tests of what they keep).
std::size_t LiveTableBlocks();
}  // namespace detail
}  // namespace engine
