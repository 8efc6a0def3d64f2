// What the game's view reports of a small board while it is played: the level and its stage,
// the pin the guide marks and the colour button a player presses for it, the beads laid with
// their pins' colours, and the picture a window draws, wrong beads marked.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/scene/bead_hand.h"
#include "game/scene/board_probe.h"
#include "game/scene/game_test_scene.h"
#include "game/view/game_view.h"
#include "game/view/world_view.h"

using namespace testing_support;
using State = game::Enums::LevelState;

namespace {

// A board of two pins, a red and a blue, so each bead has one right and one wrong button.
struct GameViewTest : GameTest {
    GameTestScene run{OneLevel(Picture(2, 1, {colours::Red, colours::Blue}))};
    game::GameView view{run.game()};

    void StartLevel() {
        run.Frames(1);
        view.StartGame();
        run.Frames(1);
    }
    int OtherButton(int button) const { return button == 0 ? 1 : 0; }
};

std::set<std::string> HexColours(const std::vector<engine::Color>& colours) {
    std::set<std::string> out;
    for (const engine::Color& colour : colours) out.insert(colour.ToHexRgb());
    return out;
}

}  // namespace

TEST_F(GameViewTest, TheMenuShowsTheLevelToPlayWithNothingLaid) {
    run.Frames(1);
    EXPECT_EQ(view.levelState(), State::pause);
    EXPECT_EQ(view.levelIndex(), 0);
    auto level = view.level();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->name, "Level_Test");
    EXPECT_EQ(level->stage, 1);
    EXPECT_TRUE(view.laidBeads().empty());
    EXPECT_EQ(view.colourButtonsShown(), 0);
}

TEST_F(GameViewTest, TheMarkedPinsButtonIsItsColourAndTheBeadItLaysIsReportedRight) {
    StartLevel();
    ASSERT_EQ(view.levelState(), State::start);
    EXPECT_EQ(view.level()->totalPins, 2);
    EXPECT_EQ(view.colourButtonsShown(), 2);
    engine::GameObject* pin = view.MarkedPin();
    ASSERT_NE(pin, nullptr);
    const int button = view.ColourButtonFor(*pin);
    ASSERT_GE(button, 0);
    EXPECT_EQ(MaterialColour(*run.game().colourButtons()[button]).ToHexRgb(),
              MaterialColour(*pin).ToHexRgb());

    BeadHand hand(run);
    ASSERT_TRUE(hand.LayWith(button));
    auto laid = view.laidBeads();
    ASSERT_EQ(laid.size(), 1u);
    ASSERT_TRUE(laid[0].colour && laid[0].pinColour);
    EXPECT_EQ(laid[0].colour->ToHexRgb(), MaterialColour(*pin).ToHexRgb());
    EXPECT_EQ(laid[0].pinColour->ToHexRgb(), MaterialColour(*pin).ToHexRgb());
    ASSERT_TRUE(view.player());
    EXPECT_EQ(view.player()->beadsLaid, 1);
    EXPECT_EQ(view.player()->wrongBeads, 0);
    // The guide moves on to the other pin, which wants the other button.
    engine::GameObject* next = view.MarkedPin();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, pin);
    EXPECT_EQ(view.ColourButtonFor(*next), OtherButton(button));
    // Beads are reported the first first.
    hand.Lift(button);
    ASSERT_TRUE(hand.LayWith(OtherButton(button)));
    laid = view.laidBeads();
    ASSERT_EQ(laid.size(), 2u);
    ASSERT_TRUE(laid[0].pinColour && laid[1].pinColour);
    EXPECT_EQ(laid[0].pinColour->ToHexRgb(), MaterialColour(*pin).ToHexRgb());
    EXPECT_EQ(laid[1].pinColour->ToHexRgb(), MaterialColour(*next).ToHexRgb());
}

TEST_F(GameViewTest, AWrongBeadIsReportedWithThePinsOwnColour) {
    StartLevel();
    engine::GameObject* pin = view.MarkedPin();
    ASSERT_NE(pin, nullptr);
    const int wrong = OtherButton(view.ColourButtonFor(*pin));
    BeadHand hand(run);
    ASSERT_TRUE(hand.LayRightAfterALift(wrong));
    auto laid = view.laidBeads();
    ASSERT_EQ(laid.size(), 1u);
    ASSERT_TRUE(laid[0].colour && laid[0].pinColour);
    EXPECT_EQ(laid[0].pinColour->ToHexRgb(), MaterialColour(*pin).ToHexRgb());
    EXPECT_NE(laid[0].colour->ToHexRgb(), laid[0].pinColour->ToHexRgb());
    EXPECT_EQ(view.player()->wrongBeads, 1);
}

TEST_F(GameViewTest, ThePictureHoldsTheBoardsPinsButtonsAndToolsAndMarksAWrongBead) {
    StartLevel();
    game::WorldView scan;
    game::WorldPicture picture;
    scan.Scan(run.scene(), picture);
    ASSERT_EQ(picture.pins.size(), 2u);
    std::vector<engine::Color> pinColours;
    for (const auto& pin : picture.pins) pinColours.push_back(pin.colour);
    EXPECT_EQ(HexColours(pinColours),
              HexColours({ColorOf(colours::Red), ColorOf(colours::Blue)}));
    EXPECT_EQ(picture.buttons.size(), 2u);
    EXPECT_TRUE(picture.dispenser && picture.nozzle && picture.guide && picture.finger);
    EXPECT_FALSE(picture.iron) << "the iron waits for the ironing stage";
    EXPECT_EQ(picture.plates.size(), 1u);
    EXPECT_TRUE(picture.beads.empty());

    engine::GameObject* pin = view.MarkedPin();
    const int wrong = OtherButton(view.ColourButtonFor(*pin));
    BeadHand hand(run);
    ASSERT_TRUE(hand.LayRightAfterALift(wrong));
    hand.Lift(wrong);
    // Wait for the bead to land on its pin.
    for (int frame = 0; frame < 120; ++frame) {
        scan.Scan(run.scene(), picture);
        if (picture.beads.size() == 1 && !picture.beads[0].flying) break;
        run.Frames(1);
    }
    ASSERT_EQ(picture.beads.size(), 1u);
    const auto& bead = picture.beads[0];
    EXPECT_FALSE(bead.flying);
    EXPECT_FALSE(bead.pressed);
    EXPECT_TRUE(bead.wrong) << "a bead on a pin that wants the other colour";
    EXPECT_EQ(bead.pool, game::Pools::Pin);
}
