/*
 * Checks the text form in which a local date-time is stored, and the comparison of calendar dates.
 * Format and Parse are held against the same fixed texts, so a change to either one alone is
 * noticed. A text that cannot be read becomes the minimum date, which falls on a different date
 * from the other moments compared here.
 */
#include "game/economy/local_date.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "engine/log/log.h"

using namespace game;
using namespace std::chrono;

namespace {

// Builds a moment in local time without asking for any time zone, so it means the same on each
// machine. Left-out parts give midnight.
engine::LocalDateTime At(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
    return local_days(year(y) / month(mo) / day(d)) + hours(h) + minutes(mi) + seconds(s);
}

}  // namespace

TEST(LocalDateTest, TheStoredFormIsFixedAndReadsBackTheSameMoment) {
    struct Case {
        engine::LocalDateTime moment;
        const char* text;
    };
    // The rows cover zero padding, the last second of a year, a leap day and the minimum date.
    const Case cases[] = {
        {At(2026, 3, 5, 9, 15, 0), "2026-03-05 09:15:00"},
        {At(2026, 12, 31, 23, 59, 59), "2026-12-31 23:59:59"},
        {At(2028, 2, 29, 0, 0, 1), "2028-02-29 00:00:01"},
        {LocalDate::Minimum(), "0001-01-01 00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocalDate::Format(c.moment), c.text);
        EXPECT_EQ(LocalDate::Parse(c.text, "Key"), c.moment) << c.text;
    }
    EXPECT_EQ(LocalDate::kMinimumText, LocalDate::Format(LocalDate::Minimum()));
}

TEST(LocalDateTest, TheTextDoesNotDependOnTheSystemsTimeZoneOrLocale) {
    const char* before = std::getenv("TZ");
    // Copied because setenv below may overwrite the text that getenv points to. Afterwards the
    // pointer only tells whether TZ was set at all, so an unset variable is removed again and not
    // left empty.
    const std::string saved = before ? before : "";
    const engine::LocalDateTime moment = At(2026, 7, 14, 18, 5, 9);
    for (const char* zone : {"UTC", "Asia/Tokyo", "America/Los_Angeles"}) {
        setenv("TZ", zone, 1);
        tzset();
        std::setlocale(LC_ALL, "");
        EXPECT_EQ(LocalDate::Format(moment), "2026-07-14 18:05:09") << zone;
        EXPECT_EQ(LocalDate::Parse("2026-07-14 18:05:09", "Key"), moment) << zone;
    }
    if (before) setenv("TZ", saved.c_str(), 1); else unsetenv("TZ");
    tzset();
    std::setlocale(LC_ALL, "C");
}

TEST(LocalDateTest, ATextNotInTheStoredFormIsTheMinimumWithOneErrorLine) {
    // Some of these have the right shape and fail on their values: 30 February does not exist,
    // hour 24 is out of range and year 0000 lies before the minimum. Missing zero padding and a
    // trailing space are refused too.
    const char* texts[] = {"",
                           "3/5/2026 9:15:00 AM",
                           "05.03.2026 09:15:00",
                           "2026-03-05T09:15:00",
                           "2026-02-30 10:00:00",
                           "2026-03-05 24:00:00",
                           "2026-3-5 09:15:00",
                           "0000-01-01 00:00:00",
                           "2026-03-05 09:15:00 "};
    for (const char* text : texts) {
        auto log = engine::LogCapture::Install();
        EXPECT_EQ(LocalDate::Parse(text, "LastDailyReward"), LocalDate::Minimum()) << text;
        const auto errors = log->Texts(engine::LogLevel::Error);
        // Stops the test unless there is exactly one line, since the next check reads errors[0].
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_NE(errors[0].find("LastDailyReward"), std::string::npos) << errors[0];
        log->Uninstall();
    }
}

TEST(LocalDateTest, TheSameDateMeansTheSameYearMonthAndDay) {
    struct Case {
        engine::LocalDateTime a, b;
        bool same;
    };
    const Case cases[] = {
        {At(2026, 3, 5, 0, 0, 0), At(2026, 3, 5, 23, 59, 59), true},
        {At(2026, 3, 5, 23, 59, 59), At(2026, 3, 6, 0, 0, 0), false},
        // The same day of the next month, and of the next year.
        {At(2026, 3, 5, 9), At(2026, 4, 5, 9), false},
        {At(2026, 3, 5, 9), At(2027, 3, 5, 9), false},
        // A fresh install's minimum against the 1st of a month.
        {LocalDate::Minimum(), At(2026, 1, 1, 12), false},
        {At(2026, 1, 31, 23), At(2026, 2, 1, 1), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalDate::SameDate(c.a, c.b), c.same)
            << LocalDate::Format(c.a) << " / " << LocalDate::Format(c.b);
}
