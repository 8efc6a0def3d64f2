#pragma once
// The desktop front-end: an SDL2 window that feeds pointer and keys to the game scene and draws
// it every frame.

#include <string>

#include "app/common/game_session.h"

namespace app {

struct DesktopOptions {
    SessionOptions session;
    int width = 540;
    int height = 960;
    // With a screenshot path: run this many frames, save the window as a PNG and quit.
    std::string screenshotPath;
    int screenshotFrames = 90;
    // The scripted player plays at the pointer (a demo; the mouse still works).
    bool autoplay = false;
};

class DesktopApp {
public:
    explicit DesktopApp(DesktopOptions options) : options_(std::move(options)) {}
    int Run();

private:
    DesktopOptions options_;
};

}  // namespace app
