/*
 * Checks how a health value becomes a row of hearts. The first test takes the choice of look
 * through a table; the others set the player's health on a real game scene and read the row back,
 * as a short string or as positions. They read straight after SetValue without running a frame, so
 * the display has to follow the health value at once.
 */
#include "game/ui/health_hearts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/present/ui_image.h"
#include "engine/present/ui_text.h"
#include "game/core/player_script.h"
#include "game/scene/game_test_scene.h"
#include "game/ui/ui_manager.h"

using namespace testing_support;
using Look = game::HealthHearts::Look;

TEST(HealthHeartsLook, UpToFiveHeartsFullAndEmptyAboveFiveOneCountedHeart) {
    struct Case {
        int health;
        Look look;
    };
    // Each look is full hearts, empty hearts, then whether the counted heart stands in. Against a
    // level of 3, health 2 gives 2 full and 3 - 2 = 1 empty; 4 leaves no empty ones, and -2 looks
    // the same as 0.
    const Case cases[] = {
        {3, {3, 0, false}}, {2, {2, 1, false}}, {1, {1, 2, false}}, {0, {0, 3, false}},
        {-2, {0, 3, false}}, {4, {4, 0, false}}, {5, {5, 0, false}}, {6, {1, 0, true}},
        {8, {1, 0, true}}, {1000, {1, 0, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::HealthHearts::LookOf(c.health, 3), c.look) << "health " << c.health;
    EXPECT_EQ(game::HealthHearts::LookOf(1, 5), (Look{1, 4, false})) << "a level of five";
}

namespace {

struct HealthHeartsTest : GameTest {
    GameTestScene run{Levels(2)};
    game::HealthHearts& hearts() {
        // Climbs from the health text to its row and on to the row's parent, which holds the
        // component, so the scene must keep that nesting.
        engine::GameObject* row = run.game().uiManager()->txtHealth->gameObject().parent();
        return *row->parent()->GetComponent<game::HealthHearts>();
    }
    // The heads-up display's hearts as drawn: "F" full, "E" empty, or "<n>" for the counted
    // heart with its number.
    std::string Drawn() {
        std::string drawn;
        // A plain heart left showing beside the counted one would give a string like "F<6>" and
        // fail the comparison.
        for (const auto& heart : hearts().hearts)
            if (heart->gameObject().activeInHierarchy())
                drawn += heart->sprite() == game::HealthHearts::kFullHeart ? "F" : "E";
        engine::GameObject* counted = hearts().countedHeart.Get();
        if (counted->activeInHierarchy())
            drawn += "<" + run.game().uiManager()->txtHealth->text() + ">";
        return drawn;
    }
};

}  // namespace

TEST_F(HealthHeartsTest, TheHudDrawsHealthAsHeartsAndAboveFiveAsOneHeartWithItsNumber) {
    game::PlayerScript& player = *run.game().player();
    run.Frames(1);
    EXPECT_EQ(Drawn(), "FFF") << "three at the start";
    // The order matters, as each entry starts from the look before it: the last, from 8 to 3,
    // covers the way back from the counted heart to the row.
    const std::vector<std::pair<int, std::string>> changes{
        {2, "FFE"}, {1, "FEE"}, {0, "EEE"}, {4, "FFFF"}, {5, "FFFFF"}, {6, "<6>"}, {8, "<8>"},
        {3, "FFF"}};
    for (const auto& [health, drawn] : changes) {
        player.health.SetValue(health);
        EXPECT_EQ(Drawn(), drawn) << "health " << health;
    }
}

TEST_F(HealthHeartsTest, TheExtraHealthControlStandsJustAfterTheLastHeart) {
    game::PlayerScript& player = *run.game().player();
    run.Frames(1);
    engine::GameObject& button = *hearts().addButton;
    auto lastHeartX = [&] {
        float x = -1e9f;
        // Empty hearts count too: at health 1 the row is still three long, and its last heart is
        // an empty one.
        for (const auto& heart : hearts().hearts)
            if (heart->gameObject().activeSelf())
                x = std::max(x, heart->transform().localPosition().x);
        if (hearts().countedHeart->activeSelf())
            x = hearts().countedHeart->transform().localPosition().x;
        return x;
    };
    for (int health : {1, 3, 5, 7}) {
        player.health.SetValue(health);
        EXPECT_FLOAT_EQ(button.transform().localPosition().x - lastHeartX(), hearts().buttonGap)
            << "health " << health;
        // Centred as a group.
        const float first = health > 5 ? lastHeartX()
                                       : hearts().hearts.front()->transform().localPosition().x;
        // Equal distances either side of the local origin add up to zero. Above five the counted
        // heart is both first and last.
        EXPECT_NEAR(first + button.transform().localPosition().x, 0.0f, 1e-3f)
            << "health " << health;
    }
}
