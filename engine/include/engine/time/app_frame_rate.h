#pragma once
// The app's target frame rate: the frames a second the front-end aims to show. It starts at what
// the platform gives (the front-end hands it in: the window the display's refresh rate, the
// headless runner a fixed value); kPlatformDefault stands for the platform's own default pace.
// The game may raise it; the window paces its frames by it.

#include "engine/scene/scene_system.h"

namespace engine {

class AppFrameRate : public SceneSystem {
public:
    static constexpr int kPlatformDefault = -1;

    explicit AppFrameRate(Scene&) {}

    int targetFrameRate() const { return target_; }
    void SetTargetFrameRate(int framesPerSecond) { target_ = framesPerSecond; }

private:
    int target_ = kPlatformDefault;
};

}  // namespace engine
