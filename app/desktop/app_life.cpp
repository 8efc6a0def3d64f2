/*
 * Reduces SDL's application and window events to single pause, resume and quit changes. Both
 * helpers work on one paused flag, not a count, so a single returning event resumes the app
 * however many events sent it away.
 */
#include "app/desktop/app_life.h"

namespace app {

AppLife::Change AppLife::OnEvent(const SDL_Event& event) {
    // Quitting is final: later events report no change and leave the paused flag as it was.
    if (quit_) return Change::None;
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            return Change::Quit;
        case SDL_APP_WILLENTERBACKGROUND:
            return Away();
        case SDL_APP_DIDENTERFOREGROUND:
            return Back();
        case SDL_WINDOWEVENT:
            break;
        default:
            return Change::None;
    }
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            quit_ = true;
            return Change::Quit;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return Away();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return Back();
        default:
            return Change::None;
    }
}

AppLife::Change AppLife::Away() {
    if (paused_) return Change::None;
    paused_ = true;
    return Change::Pause;
}

AppLife::Change AppLife::Back() {
    if (!paused_) return Change::None;
    paused_ = false;
    return Change::Resume;
}

}  // namespace app
