#pragma once
// The local date-times the daily features keep in the preferences store, and the calendar-date
// test they share. The stored form is fixed, "YYYY-MM-DD HH:MM:SS" (ISO 8601 digits, a space,
// 24-hour time, no zone), so a text reads back the same whatever the device's language, region
// or time zone; the moment it names is the device's local date-time.

#include <string>
#include <string_view>

#include "engine/time/time_source.h"

namespace game {

class LocalDate {
public:
    // The earliest date-time, 1 January of year 1 at 00:00:00: what is read when nothing is
    // stored or the stored text does not parse.
    static engine::LocalDateTime Minimum();
    static constexpr std::string_view kMinimumText = "0001-01-01 00:00:00";

    static std::string Format(engine::LocalDateTime moment);
    // The moment a stored text names; Minimum(), with one error line naming the key, when the
    // text is not in the stored form.
    static engine::LocalDateTime Parse(std::string_view text, std::string_view key);
    // Both moments fall on the same local calendar date: year, month and day.
    static bool SameDate(engine::LocalDateTime a, engine::LocalDateTime b);
};

}  // namespace game
