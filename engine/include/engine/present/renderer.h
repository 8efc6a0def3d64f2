#pragma once
// What makes an object drawn: its materials, a sorting order and its bounds. The component's
// enabled flag shows or hides it. Subclasses say what is drawn (MeshRenderer, SpriteRenderer).
//
// Materials come in slots. sharedMaterial() is the material the slot uses, possibly shared
// with other renderers; changing it changes all of them. material() gives this renderer its own
// copy of the slot's material on first access (later calls return that copy), so changes stay
// on this renderer. Setting a shared material drops the copy.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/present/material.h"
#include "engine/scene/component.h"
#include "engine/space/bounds.h"

namespace engine {

class Renderer : public Component {
public:
    std::size_t materialCount() const { return slots_.size(); }

    // The slot's material as it is now (this renderer's copy once material() has made one);
    // null when the slot is empty or missing.
    std::shared_ptr<Material> sharedMaterial(std::size_t slot = 0) const;
    // The same material, looked at without taking a share of it (for a look every frame).
    const Material* sharedMaterialView(std::size_t slot = 0) const {
        return slot < slots_.size() ? slots_[slot].material.get() : nullptr;
    }
    std::vector<std::shared_ptr<Material>> sharedMaterials() const;
    void SetSharedMaterial(std::shared_ptr<Material> material, std::size_t slot = 0);
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // This renderer's own material in the slot, copied from the shared one on first access
    // (a fresh default material when the slot is empty). The slot is added when missing.
    Material& material(std::size_t slot = 0);
    bool hasOwnMaterial(std::size_t slot = 0) const {
        return slot < slots_.size() && slots_[slot].own;
    }

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The drawn shape's box in the object's own space.
    virtual Bounds localBounds() const = 0;
    // The world-space box around localBounds() under the object's transform (all eight corners
    // moved, so rotation and scale are covered).
    Bounds worldBounds() const;

private:
    struct Slot {
        std::shared_ptr<Material> material;
        bool own = false;  // material is this renderer's copy
    };
    std::vector<Slot> slots_;
    int sortingOrder_ = 0;
};

}  // namespace engine
