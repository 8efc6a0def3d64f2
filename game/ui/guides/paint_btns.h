#pragma once
// On a colour button: while a finger is held over the button's collider the button stands
// pressed in (local z kPressedZ); when the finger leaves it, it comes back out (local z 0). A
// finger coming onto the button takes a press burst from its pool there, which goes back by
// itself (ReturnObjectToPool).

#include <string>

#include "engine/scene/component.h"

namespace game {

class PaintBtns : public engine::Component {
public:
    static constexpr float kPressedZ = -0.0222f;

    // The pool of the burst a press shows; empty for none.
    std::string pressEffectPool;

    void OnFrame() override;
    bool pointerOver() const { return over_; }

private:
    bool PointerOverCollider() const;
    void SetLocalZ(float z);

    bool over_ = false;
};

}  // namespace game
