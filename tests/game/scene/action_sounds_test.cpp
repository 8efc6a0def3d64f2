// Every action of the player is heard: a tap on a button, a bounce off a pin, the iron pressing a
// run of beads (once per run, not per bead) and a panel coming up; each through a source heard at
// the master volume, so silent with the sound setting off.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stack>
#include <string>
#include <vector>

#include "engine/present/animator.h"
#include "engine/present/audio_listener.h"
#include "engine/present/audio_output.h"
#include "engine/present/audio_source.h"
#include "engine/present/rect_transform.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_slider.h"
#include "game/board/level_path_builder.h"
#include "game/core/game_manager.h"
#include "game/core/iron_press_sound.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/core/player_script.h"
#include "game/scene/bead_hand.h"
#include "game/shared/sound_clips.h"
#include "game/ui/ui_manager.h"

using namespace testing_support;
using State = game::Enums::LevelState;

namespace {

constexpr int kRed = 0;
constexpr int kBlue = 1;
constexpr int kPins = 8;

// Every play with how loud it is heard at that moment.
struct HeardPlays : engine::AudioOutput {
    struct Heard {
        std::string clip;
        float loudness;
    };
    std::vector<Heard> plays;

    void Play(const engine::SoundPlay& play) override {
        const engine::AudioSource* source = play.player.Get();
        plays.push_back({play.clip, source ? source->effectiveVolume() : -1.0f});
    }
    int Count(std::string_view clip) const {
        int count = 0;
        for (const Heard& heard : plays) count += heard.clip == clip;
        return count;
    }
};

// A row of eight pins, red but for a blue one at the end of the route.
game::LevelImage RedRowBlueLast() {
    std::vector<game::Rgba8> pixels(kPins, colours::Red);
    pixels[game::LevelPathBuilder::CellOfPin(kPins - 1, kPins, 1).column] = colours::Blue;
    return Picture(kPins, 1, pixels);
}

struct ActionSoundsTest : GameTest {
    std::unique_ptr<GameTestScene> run;
    std::unique_ptr<BeadHand> hand;
    std::shared_ptr<HeardPlays> heard = std::make_shared<HeardPlays>();

    void Launch(bool soundOn) {
        hand.reset();
        run.reset();  // one game scene at a time: its managers are single instances
        GameTestOptions options;
        for (int i = 0; i < 3; ++i)
            options.levels.push_back(MakeLevel("Level_" + std::to_string(i), RedRowBlueLast()));
        options.settings["pools.BackPin"] = 16;
        run = std::make_unique<GameTestScene>(std::move(options));
        hand = std::make_unique<BeadHand>(*run);
        heard->plays.clear();
        run->scene().GetSystem<engine::AudioListener>().SetOutput(heard);
        manager().soundEnabled.SetValue(soundOn);
        // Level index 1 has an ironing stage.
        run->game().levelManager()->currentLevelIndex.SetValue(1);
        run->Frames(2);
    }

    game::GameManager& manager() { return *run->game().gameManager(); }
    game::UiManager& ui() { return *run->game().uiManager(); }
    game::PlayerScript& player() { return *run->game().player(); }
    State state() { return manager().levelState.Value(); }

    // The plays an action makes.
    std::vector<HeardPlays::Heard> PlaysOf(const std::function<void()>& action) {
        const std::size_t before = heard->plays.size();
        action();
        return {heard->plays.begin() + static_cast<long>(before), heard->plays.end()};
    }

    void LayTheRedBeads() {
        manager().StartGame();
        ASSERT_TRUE(hand->HoldUntil(kRed, [&] { return player().currentIndex == kPins - 1; }, 10));
        hand->Lift(kRed);
    }

    void PassTheBeadStage() {
        LayTheRedBeads();
        ASSERT_TRUE(hand->HoldUntil(kBlue, [&] { return state() == State::stageend; }, 10));
        hand->Lift(kBlue);
        hand->Wait(2.5);
        ui().StartNextStage();
        run->Frames(1);
        ASSERT_EQ(state(), State::start);
        ASSERT_EQ(run->game().levelManager()->currentLevel()->currentStage, 2);
        // This level's iron sweeps by itself to show the way; the test moves it by hand.
        run->game().ironAnimator()->Stop();
    }

    std::vector<glm::vec3> BeadPlaces() {
        std::stack<engine::ObjectRef> beads = player().hamaObjects;
        std::vector<glm::vec3> places;
        for (; !beads.empty(); beads.pop())
            if (beads.top()) places.insert(places.begin(), beads.top()->transform().position());
        return places;
    }

    // The iron set down on the beads at these places, one after another, a few frames each.
    void IronOver(const std::vector<glm::vec3>& places) {
        engine::GameObject& iron = *run->game().iron();
        for (const glm::vec3& at : places) {
            iron.transform().SetPosition({at.x, 0, at.z});
            run->Frames(2);
        }
    }
    float pressed() { return ui().ProgressSlider->value(); }
};

struct Action {
    const char* name;
    game::SoundClip clip;
    std::function<void(ActionSoundsTest&)> prepare;
    std::function<void(ActionSoundsTest&)> act;
};

const Action kActions[] = {
    {"a tap on a button", game::SoundClips::kButtonTap, [](ActionSoundsTest&) {},
     [](ActionSoundsTest& t) {
         t.ui().btnRateNo->Click();
         t.run->Frames(1);
     }},
    {"a bounce", game::SoundClips::kBounce,
     [](ActionSoundsTest& t) {
         t.manager().StartGame();
         // Past the start of the clock, where any wrong contact lays a wrong bead.
         t.hand->Wait(1);
     },
     [](ActionSoundsTest& t) {
         ASSERT_TRUE(t.hand->HoldUntilBounce(kBlue, *t.log));
     }},
    {"the iron pressing a run of beads", game::SoundClips::kIronPress,
     [](ActionSoundsTest& t) { t.PassTheBeadStage(); },
     [](ActionSoundsTest& t) {
         std::vector<glm::vec3> places = t.BeadPlaces();
         ASSERT_EQ(places.size(), static_cast<std::size_t>(kPins));
         t.IronOver({places[0], places[2], places[4]});
         EXPECT_GE(t.pressed(), 5) << "a run of beads was pressed";
     }},
    {"a panel coming up", game::SoundClips::kPanelShown, [](ActionSoundsTest&) {},
     [](ActionSoundsTest& t) {
         t.ui().storeGameObject->SetActive(true);
         t.run->Frames(1);
     }},
};

}  // namespace

TEST_F(ActionSoundsTest, EachActionPlaysItsSoundOnceHeardOnlyWithTheSoundOn) {
    for (const Action& action : kActions)
        for (bool soundOn : {true, false}) {
            SCOPED_TRACE(std::string(action.name) + (soundOn ? ", sound on" : ", sound off"));
            Launch(soundOn);
            action.prepare(*this);
            std::vector<HeardPlays::Heard> plays = PlaysOf([&] { action.act(*this); });
            int count = 0;
            for (const HeardPlays::Heard& play : plays) {
                if (play.clip != action.clip.name) continue;
                ++count;
                EXPECT_EQ(play.loudness, soundOn ? 1.0f : 0.0f);
            }
            EXPECT_EQ(count, 1);
        }
}

TEST_F(ActionSoundsTest, APointerTapOnAControlTapsOnceAsItActs) {
    Launch(true);
    engine::GameObject* control = nullptr;
    for (engine::GameObject* child : ui().startPanel->children())
        if (child->name() == "btnStart") control = child;
    ASSERT_NE(control, nullptr);
    const glm::vec2 centre = control->GetComponent<engine::RectTransform>()->screenRect().center();
    engine::Input& input = run->scene().input();
    input.PressPointer(centre);
    run->Frames(1);
    EXPECT_EQ(heard->Count(game::SoundClips::kButtonTap.name), 0) << "not on the press";
    input.ReleasePointer(centre);
    run->Frames(1);
    EXPECT_EQ(state(), State::start);
    EXPECT_EQ(heard->Count(game::SoundClips::kButtonTap.name), 1);
}

TEST_F(ActionSoundsTest, TheIronSoundsOncePerRunNotOncePerBead) {
    Launch(true);
    PassTheBeadStage();
    std::vector<glm::vec3> places = BeadPlaces();
    ASSERT_EQ(places.size(), static_cast<std::size_t>(kPins));
    IronOver({places[0], places[1], places[2]});
    const float firstRun = pressed();
    EXPECT_GE(firstRun, 3);
    EXPECT_EQ(heard->Count(game::SoundClips::kIronPress.name), 1);
    // A pause longer than the gap between presses of a run: the next press starts a new run.
    IronOver({{0, 0, 50}});
    hand->Wait(game::IronPressSound::kRunGap + 0.1);
    IronOver({places[7]});
    EXPECT_GT(pressed(), firstRun);
    EXPECT_EQ(heard->Count(game::SoundClips::kIronPress.name), 2);
}

TEST_F(ActionSoundsTest, ABounceMarksThePinItMetAndTheColourThatPinWants) {
    Launch(true);
    manager().StartGame();
    hand->Wait(1);
    EXPECT_EQ(player().lastBounce.count, 0);
    ASSERT_TRUE(hand->HoldUntilBounce(kBlue, *log));
    const game::PlayerScript::BounceMark& mark = player().lastBounce;
    EXPECT_EQ(mark.count, 1);
    EXPECT_NEAR(mark.time, hand->now(), 0.1);
    const glm::vec3 firstPin = run->game().levelManager()->currentLevel()->PinPosition(
        game::LevelPathBuilder::CellOfPin(0, kPins, 1));
    EXPECT_NEAR(mark.pin.x, firstPin.x, 1e-4f);
    EXPECT_NEAR(mark.pin.z, firstPin.z, 1e-4f);
    EXPECT_EQ(mark.wanted, ColorOf(colours::Red));
    EXPECT_EQ(player().currentIndex, 0) << "nothing laid";
}
