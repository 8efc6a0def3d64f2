#pragma once
// Keeps the app's target frame rate at 60 frames a second or more: every frame a target below
// 60 (a slow platform default, or the value that stands for the platform's default) is raised
// to 60; a higher one is left alone.

#include "engine/scene/component.h"

namespace game {

class TargetFrame : public engine::Component {
public:
    static constexpr int kLowestFrameRate = 60;

    void OnFrame() override;
};

}  // namespace game
