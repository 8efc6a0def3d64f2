/*
 * Follows the fortune wheel from a chosen angle to its prize. Spin turns the wheel by that angle
 * over time, the angle it stops at picks a sector, and the item of that sector is granted through
 * the kit's rewards into its economy. The tests also cover the ticks during a turn, the pulse of
 * the winning picture, hiding the wheel in mid-spin and the items popping in. Time passes only
 * through the frames a test runs.
 */
#include "game/economy/wheel/fortune_wheel.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/space/transform.h"
#include "tests/game/economy/kit_scene.h"

using namespace game;
using namespace testing_support;

namespace {

// A wheel of eight star prizes (item i pays i + 1 stars) on a scene of its own.
struct WheelScene {
    explicit WheelScene(float startAngle = 0) {
        // The starting angle, in degrees about z, is set before kit.Start, so the wheel already
        // stands there when its scene starts.
        wheel.transform().SetLocalRotation(
            glm::angleAxis(glm::radians(startAngle), glm::vec3(0, 0, 1)));
        for (int i = 0; i < 8; ++i) {
            FortuneWheel::WheelItem item;
            item.id = "stars_" + std::to_string(i + 1);
            // Each item pays a different amount, so the star balance alone tells which one won.
            item.amount = i + 1;
            wheel.items.push_back(item);
        }
        wheel._rewards = &kit.rewards;
        kit.Start();
    }
    void SpinBy(float angle) {
        wheel.SetAngleSource([angle](float, float) { return angle; });
        wheel.Spin();
    }
    void UntilStopped() {
        // Gives up after one minute of frames, so a wheel that does not stop fails the checks
        // instead of hanging the test.
        for (int frame = 0; frame < 60 * 60 && wheel.spinning(); ++frame)
            kit.scene.Frame(1.0 / 60);
    }

    // Declared ahead of wheel, whose initialiser creates its object in this kit's scene.
    KitScene kit{LocalMoment(2026, 3, 5)};
    FortuneWheel& wheel = kit.scene.CreateObject("Wheel").AddComponent<FortuneWheel>();
};

}  // namespace

TEST(FortuneWheelTest, TheWinningSectorComesFromTheFinalAngle) {
    struct Case {
        float z0, angle;
        int count, winner;
    };
    // The start and the turn are added, whole turns are dropped, and the rest is divided by the
    // sector width. For 270 and 500 that is 770 - 720 = 50, and 50 / 45 falls in sector 1. A
    // border belongs to the sector it opens: 44.99 is still 0, 45 is 1. With 6 items a sector is
    // 60 degrees wide, so 140 falls in sector 2.
    const Case cases[] = {
        {0, 500, 8, 3},    {270, 500, 8, 1}, {0, 720, 8, 0},   {0, 44.99f, 8, 0},
        {0, 45, 8, 1},     {350, 10, 8, 0},  {0, 1080, 8, 0},  {90, 359.99f, 8, 1},
        {0, 500, 6, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FortuneWheel::WinningIndex(c.z0, c.angle, c.count), c.winner)
            << c.z0 << " + " << c.angle << " over " << c.count;
}

TEST(FortuneWheelTest, ASpinOfFiveHundredFromTwoSeventyStopsAtFiftyAndGrantsItemOne) {
    WheelScene scene(270);
    scene.SpinBy(500);
    scene.UntilStopped();
    EXPECT_NEAR(scene.wheel.angle(), 50, 0.01);
    EXPECT_EQ(scene.kit.economy.GetCoin(CoinTypes::Star), 2) << "item 1 pays 2 stars";
}

TEST(FortuneWheelTest, ASpinOfSevenHundredTwentyLastsFourteenPointFourSecondsAndTicksEveryFiveDegrees) {
    WheelScene scene;
    scene.SpinBy(720);
    EXPECT_TRUE(scene.wheel.spinning());
    scene.kit.Seconds(14.3);
    EXPECT_TRUE(scene.wheel.spinning()) << "at 14.3 s";
    // The speed is steady, so 715 degrees are done by now, read as 355 within the second turn. The
    // tolerance covers more than one frame, which turns about 0.83 degrees.
    EXPECT_NEAR(scene.wheel.angle(), 720 * 14.3 / 14.4 - 360, 1.5);
    scene.kit.Seconds(0.2);
    EXPECT_FALSE(scene.wheel.spinning()) << "at 14.5 s";
    // A tick once 5 degrees are turned, the overshoot dropped: at 60 frames a second a little
    // less often than every 5 degrees, never more often.
    EXPECT_LE(scene.wheel.ticksPlayed(), 720 / 5);
    // Five degrees take 6 frames of 0.83 degrees, or 7 when rounding falls just short. Seven
    // frames turn 5.83 degrees, still under the 6 this bound allows.
    EXPECT_GE(scene.wheel.ticksPlayed(), 720 / 6);
    EXPECT_EQ(scene.kit.economy.GetCoin(CoinTypes::Star), 1) << "a whole number of turns wins item 0";
}

TEST(FortuneWheelTest, TheWinnerPulsesAndTheNextSpinSettlesIt) {
    WheelScene scene;
    engine::GameObject& picture = scene.kit.scene.CreateObject("Picture");
    scene.wheel.items[3].image = &picture;
    scene.SpinBy(500);
    scene.UntilStopped();
    EXPECT_EQ(scene.wheel.state(), FortuneWheel::State::pulsing);
    scene.kit.Seconds(0.5);
    EXPECT_EQ(scene.wheel.state(), FortuneWheel::State::idle);
    // The pulse ends with the picture still enlarged. The next Spin sets it back to 1 at once,
    // before a frame has run.
    EXPECT_NEAR(picture.transform().localScale().x, 1.1f, 0.01f);
    scene.SpinBy(360);
    EXPECT_FLOAT_EQ(picture.transform().localScale().x, 1.0f);
}

TEST(FortuneWheelTest, HidingTheWheelEndsTheSpinWithoutAPrize) {
    WheelScene scene;
    scene.SpinBy(500);
    scene.kit.Seconds(2);
    scene.wheel.gameObject().SetActive(false);
    scene.wheel.gameObject().SetActive(true);
    // A spin that lived through the hiding would show here, either as still turning or as stars
    // paid.
    scene.kit.Seconds(12);
    EXPECT_FALSE(scene.wheel.spinning());
    EXPECT_EQ(scene.kit.economy.GetCoin(CoinTypes::Star), 0);
}

TEST(FortuneWheelTest, ComingIntoViewTheItemsPopInOneAfterAnother) {
    WheelScene scene;
    std::vector<engine::GameObject*> pictures;
    for (FortuneWheel::WheelItem& item : scene.wheel.items) {
        pictures.push_back(&scene.kit.scene.CreateObject("Picture"));
        item.image = pictures.back();
    }
    // The pictures were attached after the scene had started, so the wheel is switched off and on
    // to come into view with them in place.
    scene.wheel.gameObject().SetActive(false);
    scene.wheel.gameObject().SetActive(true);
    for (engine::GameObject* picture : pictures)
        EXPECT_FLOAT_EQ(picture->transform().localScale().x, 0);
    scene.kit.Seconds(0.15);
    EXPECT_FLOAT_EQ(pictures[0]->transform().localScale().x, 1) << "after its show delay";
    // The second item has its own, longer delay, so at 0.15 s it has not begun to grow.
    EXPECT_FLOAT_EQ(pictures[1]->transform().localScale().x, 0);
    scene.kit.Seconds(2);
    for (engine::GameObject* picture : pictures)
        EXPECT_FLOAT_EQ(picture->transform().localScale().x, 1);
}
