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
// Serials are never reused, so a block behind the last one whose entries are all gone is given
// back: a session that builds and tears down its scene again and again (each relaunch makes
// tens of thousands of objects) keeps only the blocks of what is alive.
template <class T>
class LiveTable {
public:
    T* Find(std::uint64_t serial) const {
        const std::uint64_t block = serial / kBlock;
        return block < blocks_.size() && blocks_[block] ? (*blocks_[block])[serial % kBlock]
                                                        : nullptr;
    }
    void Put(std::uint64_t serial, T* live) {
        const std::uint64_t block = serial / kBlock;
        while (blocks_.size() <= block) {
            // The last block stops being the one new serials go to.
            if (!blocks_.empty() && liveCounts_.back() == 0) blocks_.back().reset();
            blocks_.push_back(nullptr);
            liveCounts_.push_back(0);
        }
        if (!blocks_[block]) {
            if (!live) return;
            blocks_[block] = std::make_unique<Block>();
        }
        T*& entry = (*blocks_[block])[serial % kBlock];
        liveCounts_[block] += (live != nullptr) - (entry != nullptr);
        entry = live;
        if (liveCounts_[block] == 0 && block + 1 < blocks_.size()) blocks_[block].reset();
    }
    std::size_t BlocksHeld() const {
        std::size_t held = 0;
        for (const auto& block : blocks_) held += block != nullptr;
        return held;
    }

private:
    static constexpr std::uint64_t kBlock = 4096;
    using Block = std::array<T*, kBlock>;
    std::vector<std::unique_ptr<Block>> blocks_;
    std::vector<int> liveCounts_;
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

std::size_t LiveTableBlocks() {
    return Components().BlocksHeld() + Objects().BlocksHeld();
}

}  // namespace detail

ObjectRef::ObjectRef(GameObject* object) : serial_(object ? object->serial() : 0) {}

}  // namespace engine
