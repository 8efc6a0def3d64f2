// One whole level played on the real game scene, from the start screen to the next level's start
// screen: the start control tapped, beads laid by a scripted finger (one of them wrong), the
// stage-complete panel's continue tapped, the iron dragged over every bead through the pointer
// and the next-level control tapped. At each step the screen shows what the player should see.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/present/animator.h"
#include "engine/present/audio_source.h"
#include "engine/present/rect_transform.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_slider.h"
#include "engine/present/ui_text.h"
#include "engine/present/renderer.h"
#include "game/board/board_geometry.h"
#include "game/board/level_path_builder.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/core/pipe_script.h"
#include "game/core/player_script.h"
#include "game/scene/bead_hand.h"
#include "game/scene/board_probe.h"
#include "game/ui/finished_picture.h"
#include "game/ui/ui_manager.h"

using namespace testing_support;
using State = game::Enums::LevelState;

namespace {

constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;
const glm::vec2 kCentre{kScreenWidth / 2.0f, kScreenHeight / 2.0f};
// Pointer pixels per world unit of iron travel on this screen (the drag's speeds 5 and 6).
constexpr float kPixelsPerUnitX = kScreenWidth / 5.0f;
constexpr float kPixelsPerUnitZ = kScreenHeight / 6.0f;
constexpr int kRed = 0;
constexpr int kBlue = 1;
constexpr int kLevel = 3;

// Three pins, red, red and (last in pin order) blue.
game::LevelImage RedRedBlue() {
    std::vector<game::Rgba8> pixels(3, colours::Red);
    pixels[game::LevelPathBuilder::CellOfPin(2, 3, 1).column] = colours::Blue;
    return Picture(3, 1, pixels);
}

struct LevelJourneyTest : GameTest {
    std::unique_ptr<GameTestScene> run;
    std::unique_ptr<BeadHand> hand;
    std::vector<State> states;
    double changedAt = 0;  // when the level state last changed
    engine::Subscription watching;

    LevelJourneyTest() {
        GameTestOptions options;
        for (int i = 0; i < 5; ++i)
            options.levels.push_back(MakeLevel("Level_" + std::to_string(i), RedRedBlue()));
        run = std::make_unique<GameTestScene>(std::move(options));
        hand = std::make_unique<BeadHand>(*run);
        run->scene().input().SetScreenSize(kScreenWidth, kScreenHeight);
        levels().currentLevelIndex.SetValue(kLevel);
        // Pin 0's bead comes from a save, so the board fills whichever pin the first step reaches.
        run->prefs().SetString("LevelState",
                               R"({"levelID":3,"wrongItems":null,"followerPercent":1.0,)"
                               R"("itemCount":1,"levelName":"Level_3"})");
        watching = manager().levelState.Subscribe([this](const State& s) {
            states.push_back(s);
            changedAt = hand->now();
        });
        states.clear();
    }

    game::UiManager& ui() { return *run->game().uiManager(); }
    game::GameManager& manager() { return *run->game().gameManager(); }
    game::LevelManager& levels() { return *run->game().levelManager(); }
    game::PlayerScript& player() { return *run->game().player(); }
    State state() { return manager().levelState.Value(); }

    // The panels and in-level buttons shown, by name.
    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        auto note = [&](const char* name, engine::GameObject* object) {
            if (object && object->activeInHierarchy()) shown.push_back(name);
        };
        note("start", ui().startPanel.Get());
        note("mainButtons", ui().mainButtonsPanel.Get());
        note("store", ui().storeGameObject.Get());
        note("back", &ui().btnBack->gameObject());
        note("skip", &ui().btnSkip->gameObject());
        note("stageComplete", ui().stageComplatePanel.Get());
        note("stageFail", ui().stageFailPanel.Get());
        note("secondChance", ui().secondChancePanel.Get());
        note("levelComplete", ui().LevelCompletePanel.Get());
        note("gameover", ui().GameoverPanel.Get());
        note("ironHint", &ui().txtIronHint->gameObject());
        return shown;
    }
    using Names = std::vector<std::string>;

    void Tap(const char* name) {
        engine::GameObject* target = run->scene().Find(name);
        ASSERT_NE(target, nullptr) << name;
        glm::vec2 centre = target->GetComponent<engine::RectTransform>()->screenRect().center();
        run->scene().input().PressPointer(centre);
        run->Frames(1);
        run->scene().input().ReleasePointer(centre);
        run->Frames(1);
    }
    // Drags the pointer from the screen's centre until the iron stands over the point.
    void IronOver(const glm::vec3& point) {
        engine::GameObject& iron = *run->game().iron();
        glm::vec3 from = iron.transform().position();
        glm::vec2 travel{(point.x - from.x) * kPixelsPerUnitX,
                         (point.z - from.z) * kPixelsPerUnitZ};
        engine::Input& input = run->scene().input();
        input.PressPointer(kCentre);
        run->Frames(1);
        input.MovePointer(kCentre + travel);
        run->Frames(40);
        input.ReleasePointer(kCentre + travel);
        run->Frames(1);
    }
};

}  // namespace

TEST_F(LevelJourneyTest, APlayedLevelShowsEachPanelInTurnFromPauseToTheNextPause) {
    // Launch: the start screen and the main buttons.
    EXPECT_EQ(state(), State::pause);
    EXPECT_EQ(Shown(), (Names{"start", "mainButtons"}));
    EXPECT_EQ(ui().levelText->text(), "LEVEL 4");

    // Start pressed: the heads-up display with the undo and skip controls, the board at 0.
    Tap("btnStart");
    ASSERT_EQ(state(), State::start);
    EXPECT_EQ(Shown(), (Names{"back", "skip"}));
    EXPECT_EQ(ui().ProgressSlider->maxValue(), 3);
    ASSERT_EQ(player().currentIndex, 1) << "pin 0 from the save";

    // A wrong bead: the error and undo nudges, no second chance while health lasts.
    ASSERT_TRUE(hand->LayRightAfterALift(kBlue));
    EXPECT_EQ(player().WrongNumber, 1);
    EXPECT_TRUE(ui().errorObject->GetComponent<engine::Animator>()->IsPlaying(
        game::UiManager::kErrorState));
    EXPECT_TRUE(ui().btnBack->gameObject().GetComponent<engine::Animator>()->IsPlaying(
        game::UiManager::kBackButtonState));
    EXPECT_EQ(Shown(), (Names{"back", "skip"}));

    // The last (blue) bead fills the board at 66 %: the bead stage is passed.
    hand->Lift(kBlue);
    ASSERT_TRUE(hand->LayWith(kBlue));
    hand->Lift(kBlue);
    ASSERT_EQ(state(), State::stageend);
    EXPECT_EQ(Shown(), Names{});
    EXPECT_EQ(ui().LevelMatchCompleteText->text(), "66% MATCH");
    hand->Wait(changedAt + 1.95 - hand->now());
    EXPECT_EQ(Shown(), Names{}) << "the stage-complete panel waits 2 s";
    hand->Wait(0.1);
    EXPECT_EQ(Shown(), Names{"stageComplete"});

    // Continue: the ironing stage under the same state.
    Tap("btnNextStage");
    ASSERT_EQ(state(), State::start);
    EXPECT_EQ(levels().currentLevel()->currentStage, 2);
    run->Frames(1);
    EXPECT_EQ(Shown(), (Names{"skip", "ironHint"}))
        << "from the stage's first frame; undo belongs to the bead stage";
    EXPECT_EQ(ui().ProgressSlider->value(), 0);

    // The iron over every bead: the level is passed. The hint goes with the first bead pressed.
    run->Frames(30);
    for (engine::GameObject* pin : Pins(*levels().currentLevel())) {
        if (state() != State::start) break;
        IronOver(pin->transform().position());
        if (ui().ProgressSlider->value() >= 1 && state() == State::start) {
            EXPECT_EQ(Shown(), (Names{"skip"}));
        }
    }
    ASSERT_EQ(state(), State::pass);
    EXPECT_EQ(Shown(), Names{});
    EXPECT_TRUE(ui()._audioSource->isPlaying()) << "the completion sound";
    EXPECT_TRUE(run->game().paperAnimator()->IsPlaying("MoveBack"));
    EXPECT_FALSE(run->game().iron()->activeSelf());
    // The paper lifts off the finished board, whose beads stay pressed, and the board is seen
    // whole, paper and iron gone, for a while before the panel covers it.
    const game::Level& level = *levels().currentLevel();
    const game::BoardGeometry board(level.levelImage.width, level.levelImage.height);
    const float plateFarEdge = board.PinAreaCentre(0).z + board.PlateExtent().z / 2;
    double boardClearAt = -1;
    while (hand->now() < changedAt + 2.45) {
        run->Frames(1);
        for (engine::GameObject* bead : ActiveBeads(run->scene(), "Pin"))
            ASSERT_NEAR(bead->transform().position().y, game::PipeScript::kPressedHeight, 1e-6f)
                << "pressed beads stay pressed, " << hand->now() - changedAt << " s after the pass";
        const float paperNearEdge = run->game()
                                        .paper()
                                        ->GetComponent<engine::Renderer>()
                                        ->worldBounds()
                                        .min()
                                        .z;
        if (boardClearAt < 0 && paperNearEdge > plateFarEdge && !run->game().iron()->activeSelf())
            boardClearAt = hand->now();
    }
    ASSERT_GE(boardClearAt, 0) << "the paper left the board";
    EXPECT_GE(changedAt + 2.5 - boardClearAt, 1.5) << "the finished board is seen whole";
    EXPECT_EQ(Shown(), Names{}) << "the level-complete panel waits 2.5 s";
    hand->Wait(0.1);
    EXPECT_EQ(Shown(), Names{"levelComplete"});
    // The panel shows the finished board small: the beads as laid, the wrong blue one too.
    const game::FinishedPicture& picture = *ui().finishedPicture;
    EXPECT_TRUE(picture.gameObject().activeInHierarchy());
    ASSERT_EQ(picture.width(), 3);
    ASSERT_EQ(picture.height(), 1);
    const engine::Color expected[] = {ColorOf(colours::Red), ColorOf(colours::Blue),
                                      ColorOf(colours::Blue)};
    for (int column = 0; column < 3; ++column) {
        SCOPED_TRACE("column " + std::to_string(column));
        const game::FinishedPicture::Cell& cell = picture.At(column, 0);
        EXPECT_TRUE(cell.laid);
        EXPECT_NEAR(cell.colour.r, expected[column].r, 1e-6f);
        EXPECT_NEAR(cell.colour.g, expected[column].g, 1e-6f);
        EXPECT_NEAR(cell.colour.b, expected[column].b, 1e-6f);
    }

    // Next: the start screen of the next level.
    Tap("btnNextLevel");
    EXPECT_EQ(state(), State::pause);
    EXPECT_EQ(levels().currentLevelIndex.Value(), kLevel + 1);
    EXPECT_EQ(Shown(), (Names{"start", "mainButtons", "store"})) << "the store opens at index 4";
    EXPECT_EQ(ui().levelText->text(), "LEVEL 5");
    EXPECT_EQ(states, (std::vector<State>{State::start, State::stageend, State::start, State::pass,
                                          State::pause}));
}
