/*
 * Converts moments to and from the fixed nineteen-character text and compares their calendar days.
 * Parse hands the text to ParseFixedForm, which checks length, marks, digits and ranges in that
 * order and yields nothing at the first failure; Parse then logs an error and returns Minimum().
 * Format and SameDate both find the day by flooring the moment to whole days.
 */
#include "game/economy/local_date.h"

#include <charconv>
#include <cstdio>
#include <optional>

#include "engine/log/log.h"

namespace game {

namespace {

using namespace std::chrono;

// The digits of a fixed-width field, or none when any of them is not a digit.
std::optional<int> Digits(std::string_view text, std::size_t from, std::size_t count) {
    // Reads the text without a bounds check, so the caller must have checked its length. "07"
    // gives 0, then 0 * 10 + 7 = 7.
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

std::optional<engine::LocalDateTime> ParseFixedForm(std::string_view text) {
    if (text.size() != LocalDate::kMinimumText.size()) return std::nullopt;
    for (auto [at, mark] : {std::pair<std::size_t, char>{4, '-'}, {7, '-'}, {10, ' '}, {13, ':'},
                            {16, ':'}})
        if (text[at] != mark) return std::nullopt;
    const auto y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
    const auto h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
    if (!y || !mo || !d || !h || !mi || !s) return std::nullopt;
    const year_month_day date{year(*y), month(unsigned(*mo)), day(unsigned(*d))};
    // ok() rejects days the month lacks, such as 29 February 2023, but accepts year 0, hence the
    // separate test for years below 1.
    if (*y < 1 || !date.ok() || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
    return local_days(date) + hours(*h) + minutes(*mi) + seconds(*s);
}

}  // namespace

engine::LocalDateTime LocalDate::Minimum() {
    return local_days(year(1) / January / 1) + seconds(0);
}

std::string LocalDate::Format(engine::LocalDateTime moment) {
    // floor moves to the earlier midnight even for moments before 1970, so the time of day is
    // never negative.
    const local_days dayStart = floor<days>(moment);
    const year_month_day date(dayStart);
    const hh_mm_ss<seconds> time(moment - dayStart);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(time.hours().count()),
                  int(time.minutes().count()), int(time.seconds().count()));
    return text;
}

engine::LocalDateTime LocalDate::Parse(std::string_view text, std::string_view key) {
    if (std::optional<engine::LocalDateTime> moment = ParseFixedForm(text)) return *moment;
    engine::Log::Error("Stored \"" + std::string(key) + "\" text \"" + std::string(text) +
                       "\" is not a date-time of the form YYYY-MM-DD HH:MM:SS; read as " +
                       std::string(kMinimumText));
    return Minimum();
}

bool LocalDate::SameDate(engine::LocalDateTime a, engine::LocalDateTime b) {
    return floor<days>(a) == floor<days>(b);
}

}  // namespace game
