#include "engine/scene/object_ref.h"

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/live_registry.h"

namespace engine {

namespace {
// Main thread only, like everything that touches scene objects. Indexed by serial: serials are
// handed out one after the other, so a lookup is an index and a new entry never rehashes (a
// table of tens of thousands of pins rehashing in one frame is a long frame). The table is kept
// in blocks of a fixed size, so that it never moves as it grows: one long table copied in one
// frame, when a board's objects pass a power of two, was a long frame too.
template <class T>
class LiveTable {
public:
    T* Find(std::uint64_t serial) const {
        const std::uint64_t block = serial / kBlock;
        return block < blocks_.size() ? (*blocks_[block])[serial % kBlock] : nullptr;
    }
    void Put(std::uint64_t serial, T* live) {
        const std::uint64_t block = serial / kBlock;
        while (blocks_.size() <= block) blocks_.push_back(std::make_unique<Block>());
        (*blocks_[block])[serial % kBlock] = live;
    }

private:
    static constexpr std::uint64_t kBlock = 4096;
    using Block = std::array<T*, kBlock>;
    std::vector<std::unique_ptr<Block>> blocks_;
};

LiveTable<Component>& Components() {
    static LiveTable<Component> live;
    return live;
}
LiveTable<GameObject>& Objects() {
    static LiveTable<GameObject> live;
    return live;
}
std::uint64_t& LastSerial() {
    static std::uint64_t serial = 0;
    return serial;
}
}  // namespace

namespace detail {

Component* LiveComponent(std::uint64_t serial) {
    return Components().Find(serial);
}

GameObject* LiveGameObject(std::uint64_t serial) {
    return Objects().Find(serial);
}

std::uint64_t NextSerial() {
    return ++LastSerial();
}
void RegisterLive(Component& component) {
    Components().Put(component.serial(), &component);
}
void UnregisterLive(const Component& component) {
    Components().Put(component.serial(), nullptr);
    ++liveRemovals;
}
void RegisterLive(GameObject& object) {
    Objects().Put(object.serial(), &object);
}
void UnregisterLive(const GameObject& object) {
    Objects().Put(object.serial(), nullptr);
    ++liveRemovals;
}

}  // namespace detail

ObjectRef::ObjectRef(GameObject* object) : serial_(object ? object->serial() : 0) {}

}  // namespace engine
