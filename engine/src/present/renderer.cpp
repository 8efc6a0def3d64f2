/*
 * Keeps a renderer's materials in slots, each a shared pointer with a flag telling whether the
 * material is this renderer's private copy, and works out world bounds from the local ones.
 */
#include "engine/present/renderer.h"

#include "engine/scene/game_object.h"

namespace engine {

std::shared_ptr<Material> Renderer::sharedMaterial(std::size_t slot) const {
    return slot < slots_.size() ? slots_[slot].material : nullptr;
}

std::vector<std::shared_ptr<Material>> Renderer::sharedMaterials() const {
    std::vector<std::shared_ptr<Material>> materials;
    materials.reserve(slots_.size());
    for (const Slot& slot : slots_) materials.push_back(slot.material);
    return materials;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material, std::size_t slot) {
    // Writing past the end grows the list, leaving empty slots in between that read as null.
    if (slot >= slots_.size()) slots_.resize(slot + 1);
    slots_[slot] = Slot{std::move(material), false};
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    slots_.clear();
    for (auto& material : materials) slots_.push_back(Slot{std::move(material), false});
}

Material& Renderer::material(std::size_t slot) {
    if (slot >= slots_.size()) slots_.resize(slot + 1);
    Slot& entry = slots_[slot];
    // The first request copies the shared material, so edits through the returned reference do not
    // reach other renderers using it. Later requests return the same copy until the slot is set
    // again.
    if (!entry.own) {
        entry.material = entry.material ? std::make_shared<Material>(*entry.material)
                                        : std::make_shared<Material>();
        entry.own = true;
    }
    return *entry.material;
}

Bounds Renderer::worldBounds() const {
    Bounds local = localBounds();
    glm::mat4 toWorld = transform().localToWorldMatrix();
    glm::vec3 low = local.min(), high = local.max();
    Bounds world;
    // Bits 0, 1 and 2 choose high or low on x, y and z: corner 5 is high x, low y, high z. All
    // eight are needed, since a rotation can make any of them the outermost.
    for (int corner = 0; corner < 8; ++corner) {
        glm::vec3 point((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                        (corner & 4) ? high.z : low.z);
        glm::vec3 moved(toWorld * glm::vec4(point, 1));
        // Seeding with the first corner keeps whatever a default Bounds covers out of the result.
        if (corner == 0)
            world = Bounds{moved, glm::vec3(0)};
        else
            world.Encapsulate(moved);
    }
    return world;
}

}  // namespace engine
