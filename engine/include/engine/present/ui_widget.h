#pragma once
// A visible or touchable UI element. Its rectangle is the RectTransform on the same object
// (without one it cannot be hit). A raycast target takes the pointer: it is what a press lands
// on, and it hides whatever lies under it from the pointer.

#include "engine/present/rect_transform.h"
#include "engine/present/ui_component.h"

namespace engine {

class UiWidget : public UiComponent {
public:
    static constexpr bool kPointerTarget = true;

    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    RectTransform* rect() const { return GetComponent<RectTransform>(); }

protected:
    explicit UiWidget(bool raycastTarget) : raycastTarget_(raycastTarget) {}

private:
    bool raycastTarget_;
};

}  // namespace engine
