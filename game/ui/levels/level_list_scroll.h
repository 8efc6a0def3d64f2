#pragma once
// The level list's scrolling: the list's content slides up and down inside its viewport, moved
// by a finger dragged inside the viewport and by the mouse wheel, never past its first or last
// row. An item that does not lie wholly inside the viewport is hidden. A press that moved the
// list counts as a drag, not a tap on the item under it.

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace game {

class LevelListScroll : public engine::Component {
public:
    // Canvas units the list moves for one notch of the wheel (one row).
    static constexpr float kNotch = 220;
    // Screen pixels a press may move and still be a tap.
    static constexpr float kTapSlop = 12;

    engine::ObjectRef viewport;
    engine::ObjectRef content;
    // The height of every row of the content, in canvas units, set when the list is built.
    float contentHeight = 0;

    void OnFrame() override;

    float offset() const { return offset_; }
    float maxOffset() const;
    void ScrollTo(float offset);
    void ScrollBy(float delta) { ScrollTo(offset_ + delta); }
    // Whether the latest press moved the list (its release is then no tap).
    bool dragged() const { return dragged_; }
    // Shows the items wholly inside the viewport and hides the others.
    void Clip();

private:
    void FollowFinger();

    float offset_ = 0;
    float baseY_ = 0;
    bool baseKnown_ = false;
    bool dragging_ = false;
    bool dragged_ = false;
    float lastY_ = 0;
    float travelled_ = 0;
};

}  // namespace game
