#pragma once
// The app's life as the window's events tell it: going to the background (minimised, hidden,
// or another window focused) pauses it, coming back resumes it, closing the window quits it.
// Each change is reported once, however many events say the same.

#include <SDL.h>

namespace app {

class AppLife {
public:
    enum class Change { None, Pause, Resume, Quit };

    Change OnEvent(const SDL_Event& event);
    bool paused() const { return paused_; }
    bool quit() const { return quit_; }

private:
    Change Away();
    Change Back();

    bool paused_ = false;
    bool quit_ = false;
};

}  // namespace app
