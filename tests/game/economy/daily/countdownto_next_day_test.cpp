/*
 * Drives the countdown to midnight twice: first as plain time arithmetic, then as a component that
 * writes a label in a scene whose clock is moved by hand.
 */
#include "game/economy/daily/countdownto_next_day.h"

#include <gtest/gtest.h>

#include "engine/present/ui_text.h"
#include "tests/game/economy/kit_scene.h"

using namespace game;
using namespace testing_support;

TEST(CountdowntoNextDayTest, TheTextCountsTheHoursToMidnightInSinglePrecision) {
    struct Case {
        int h, m, s;
        const char* text;
    };
    // Midnight itself gives a full day, "24:00:00", not zero. At 12:30:15 the rest of the day is
    // 24:00:00 - 12:30:15 = 11:29:45.
    const Case cases[] = {
        {0, 0, 0, "24:00:00"},
        {23, 0, 0, "01:00:00"},
        {12, 30, 15, "11:29:45"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountdowntoNextDay::Text(CountdowntoNextDay::HoursLeft(c.h, c.m, c.s)), c.text)
            << c.h << ":" << c.m << ":" << c.s;
}

TEST(CountdowntoNextDayTest, TheLabelIsWrittenAtOnceAndThenEverySecond) {
    KitScene kit(LocalMoment(2026, 3, 5, 12, 30, 15));
    engine::GameObject& object = kit.scene.CreateObject("Clock");
    auto& label = object.AddComponent<engine::UiText>("");
    auto& countdown = object.AddComponent<CountdowntoNextDay>();
    // The label has to be linked before Load, because the first text is expected as soon as Load
    // returns, with no frame run.
    countdown.remainingTimeText = &label;
    kit.scene.Load();
    EXPECT_EQ(label.text(), "11:29:45");
    kit.Seconds(0.5);
    EXPECT_EQ(label.text(), "11:29:45") << "not before the second is up";
    kit.Seconds(1.6);
    EXPECT_NE(label.text(), "11:29:45") << "the seconds count down";
    object.SetActive(false);
    const std::string stopped = label.text();
    kit.Seconds(3);
    EXPECT_EQ(label.text(), stopped) << "a hidden countdown stands still";
    object.SetActive(true);
    EXPECT_NE(label.text(), stopped) << "shown again, it reads the clock at once";
}
