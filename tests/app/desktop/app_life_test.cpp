/*
 * Feeds sequences of SDL events to AppLife and checks the change it reports for each one. The rows
 * cover pausing, resuming and quitting, and the repeated events that must report nothing.
 */
#include "app/desktop/app_life.h"

#include <gtest/gtest.h>

#include <vector>

namespace app {
namespace {

using Change = AppLife::Change;

// Window events share one SDL type and are told apart by this second code, so both have to be set.
SDL_Event Window(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

// For events that their type alone identifies, such as SDL_QUIT; the other fields stay zero.
SDL_Event Of(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// The two lists run in parallel: changes[i] is the expected answer to events[i], with None where
// nothing changes.
struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<Change> changes;
};

TEST(AppLife, EachGoingAwayAndComingBackIsOneChange) {
    // In the first row the lost focus already pauses, so minimized and hidden add nothing; shown
    // then resumes, so restored and focus gained add nothing either. In the closing row the
    // window's close event is the one that quits, and the SDL_QUIT after it gives None.
    const Case cases[] = {
        {"minimise and restore (as X11 sends them)",
         {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED),
          Window(SDL_WINDOWEVENT_HIDDEN), Window(SDL_WINDOWEVENT_SHOWN),
          Window(SDL_WINDOWEVENT_RESTORED), Window(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {Change::Pause, Change::None, Change::None, Change::Resume, Change::None, Change::None}},
        {"focus goes and comes",
         {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_FOCUS_GAINED),
          Window(SDL_WINDOWEVENT_FOCUS_LOST)},
         {Change::Pause, Change::Resume, Change::Pause}},
        {"shown and focused at the start is no resume",
         {Window(SDL_WINDOWEVENT_SHOWN), Window(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {Change::None, Change::None}},
        {"the phone's background and foreground",
         {Of(SDL_APP_WILLENTERBACKGROUND), Of(SDL_APP_DIDENTERFOREGROUND)},
         {Change::Pause, Change::Resume}},
        {"closing quits once, and nothing comes after it",
         {Window(SDL_WINDOWEVENT_CLOSE), Of(SDL_QUIT), Window(SDL_WINDOWEVENT_FOCUS_LOST)},
         {Change::Quit, Change::None, Change::None}},
        {"quitting while paused",
         {Window(SDL_WINDOWEVENT_MINIMIZED), Of(SDL_QUIT)},
         {Change::Pause, Change::Quit}},
        {"other events change nothing",
         {Window(SDL_WINDOWEVENT_MOVED), Window(SDL_WINDOWEVENT_SIZE_CHANGED), Of(SDL_KEYDOWN)},
         {Change::None, Change::None, Change::None}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // AppLife remembers earlier events, so each row starts with a new one; otherwise a row
        // that ends paused or quit would change the answers of the next.
        AppLife life;
        std::vector<Change> changes;
        for (const SDL_Event& event : row.events) changes.push_back(life.OnEvent(event));
        EXPECT_EQ(changes, row.changes);
    }
}

}  // namespace
}  // namespace app
