/*
 * Keeps a label showing the time left until midnight through a routine started on enabling. Each
 * tick reads the local clock afresh, turns it into fractional hours and formats those, so late
 * ticks add up to no drift.
 */
#include "game/economy/daily/countdownto_next_day.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/present/ui_text.h"
#include "engine/time/clock.h"

namespace game {

void CountdowntoNextDay::OnEnable() {
    StartRoutine(Countdown());
}

engine::Routine CountdowntoNextDay::Countdown() {
    for (;;) {
        Refresh();
        co_await engine::WaitForSeconds{kTickSeconds};
    }
}

float CountdowntoNextDay::HoursLeft(int hour, int minute, int second) {
    // At 22:30:00 this is 24 - 22 - 0.5 = 1.5 hours; at midnight itself it is 24, not 0.
    return static_cast<float>(24 - hour) + static_cast<float>(minute) / -60.0f +
           static_cast<float>(second) / -3600.0f;
}

std::string CountdowntoNextDay::Text(float hoursLeft) {
    // Each floor peels off one field: 1.5 gives 1 hour, 30 minutes and 0 seconds, shown as
    // 01:30:00.
    const float wholeHours = std::floor(hoursLeft);
    const float minutesLeft = (hoursLeft - wholeHours) * 60.0f;
    const float wholeMinutes = std::floor(minutesLeft);
    const float wholeSeconds = std::floor((minutesLeft - wholeMinutes) * 60.0f);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(wholeHours),
                  static_cast<int>(wholeMinutes), static_cast<int>(wholeSeconds));
    return text;
}

void CountdowntoNextDay::Refresh() {
    using namespace std::chrono;
    const engine::LocalDateTime now = time().LocalNow();
    const hh_mm_ss<seconds> clock(now - floor<days>(now));
    timeLeft = HoursLeft(int(clock.hours().count()), int(clock.minutes().count()),
                         int(clock.seconds().count()));
    if (engine::UiText* label = remainingTimeText.Get()) label->SetText(Text(timeLeft));
}

}  // namespace game
