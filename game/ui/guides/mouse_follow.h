#pragma once
// A UI element that follows the finger in canvas units: every frame it is put where the pointer
// is, whatever the window's shape. Its image shows only while the finger is down.

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace engine {
class UiImage;
}  // namespace engine

namespace game {

class MouseFollow : public engine::Component {
public:
    // Shown while the pointer is held; none keeps nothing hidden.
    engine::ComponentRef<engine::UiImage> image;

    void OnFrame() override;
};

}  // namespace game
