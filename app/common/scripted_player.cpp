#include "app/common/scripted_player.h"

#include <cstdlib>
#include <limits>

#include "engine/present/color.h"
#include "engine/present/event_system.h"
#include "engine/present/rect_transform.h"
#include "engine/present/renderer.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_text.h"
#include "engine/scene/scene.h"
#include "game/core/dispenser_follower.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/core/player_script.h"
#include "game/economy/economy.h"
#include "game/scene/game_scene.h"
#include "game/ui/ui_manager.h"

namespace app {

namespace {

using State = game::Enums::LevelState;

// How long the player looks at the level-complete panel before going on.
constexpr double kPauseAfterPass = 2.5;
// Holding a colour this long without a bead laid, the player lifts the finger and tries again.
constexpr double kStallBeforeLift = 1.0;
// How long the player waits for a rewarded ad it asked for before asking again.
constexpr double kAdPatience = 30;

const engine::Color* ColourOf(const engine::GameObject& object) {
    auto* renderer = object.GetComponent<engine::Renderer>();
    auto material = renderer ? renderer->sharedMaterial() : nullptr;
    return material ? &material->color() : nullptr;
}

}  // namespace

std::string ScriptedPlayer::levelName() const {
    game::LevelManager* levels = game_.levelManager();
    game::Level* level = levels ? levels->currentLevel() : nullptr;
    return level ? level->gameObject().name() : "";
}

engine::GameObject* ScriptedPlayer::MarkedPin(const game::Level& level) const {
    engine::GameObject* cone = game_.guideCone();
    engine::GameObject* parent = level.pinParent.Get();
    if (!cone || !parent) return nullptr;
    glm::vec3 mark = cone->transform().position();
    engine::GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (engine::GameObject* pin : parent->children()) {
        if (!pin->activeSelf()) continue;
        glm::vec3 offset = pin->transform().position() - mark;
        float distance = offset.x * offset.x + offset.z * offset.z;
        if (distance < best) best = distance, nearest = pin;
    }
    return nearest;
}

int ScriptedPlayer::ButtonFor(const engine::GameObject& pin) const {
    const engine::Color* wanted = ColourOf(pin);
    if (!wanted) return -1;
    auto buttons = game_.colourButtons();
    for (int i = 0; i < int(buttons.size()); ++i) {
        if (!buttons[i] || !buttons[i]->activeInHierarchy()) continue;
        const engine::Color* colour = ColourOf(*buttons[i]);
        if (colour && engine::Color::DistanceSquared(*colour, *wanted) < 1e-6f) return i;
    }
    return -1;
}

int ScriptedPlayer::Stars() const {
    game::Economy* economy = game_.economy();
    const int star = static_cast<int>(game::CoinTypes::Star);
    if (!economy || economy->currentEconomy.size() <= star) return 0;
    return economy->currentEconomy[star];
}

int ScriptedPlayer::ShownMatchPercent() const {
    game::UiManager* ui = game_.uiManager();
    engine::UiText* text = ui ? ui->LevelMatchCompleteText.Get() : nullptr;
    return text ? std::atoi(text->text().c_str()) : 0;
}

bool ScriptedPlayer::Tap(const char* buttonName) {
    engine::GameObject* button = game_.scene().Find(buttonName);
    auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !button->activeInHierarchy()) return false;
    game_.scene().input().PressPointer(rect->screenRect().center());
    tapHeld_ = true;
    return true;
}

void ScriptedPlayer::ReleaseButton() {
    engine::Input& input = game_.scene().input();
    if (tapHeld_) {
        input.ReleasePointer(input.mousePosition());
        tapHeld_ = false;
    }
    if (heldButton_ >= 0) {
        input.ReleasePointer(game_.ScreenPointOfButton(heldButton_));
        heldButton_ = -1;
    }
}

void ScriptedPlayer::BeforeFrame() {
    game::GameManager* manager = game_.gameManager();
    game::LevelManager* levels = game_.levelManager();
    if (!manager || !levels) return;
    if (tapHeld_) {
        ReleaseButton();  // a tap is a press and, the next frame, a release
        return;
    }
    if (DismissSmallPanel()) return;
    game::Level* level = levels->currentLevel();
    switch (manager->levelState.Value()) {
        case State::pause:
            if (!Tap("btnStart")) manager->StartGame();
            current_ = PlayedLevel{levels->currentLevelIndex.Value(), levelName()};
            starsAtStart_ = Stars();
            levelStartTime_ = game_.scene().clock().time();
            levelRunning_ = true;
            break;
        case State::start:
            if (!level) break;
            if (level->currentStage == 2) {
                if (heldButton_ >= 0) ReleaseButton();
                ironer_.BeforeFrame();
            } else {
                PlayBeadStage(*level);
            }
            break;
        case State::stageend:
            LeaveStageEnd();
            break;
        case State::pass:
            ironer_.Release();
            RecordLevelEnd(true);
            GoOnAfterPass();
            break;
        case State::fail:
            ReleaseButton();
            RecordLevelEnd(false);
            GoOnAfterFail();
            break;
        default:
            break;
    }
}

bool ScriptedPlayer::DismissSmallPanel() {
    game::UiManager* ui = game_.uiManager();
    if (!ui) return false;
    // Each small panel over the board, and the control that sends it away.
    const std::pair<const engine::ObjectRef*, const char*> panels[] = {
        {&ui->rateUsPanel, "btnRateNo"},
        {&ui->fortunePanel, "btnCloseFortune"},
        {&ui->storeGameObject, "btnCloseStore"},
    };
    // Panels may stand over one another (the store opened over the rate-us card): the one
    // sent away is the one whose control a tap would reach.
    for (const auto& [panel, control] : panels) {
        if (!*panel || !(*panel)->activeInHierarchy() || !Reachable(control)) continue;
        if (heldButton_ >= 0) {
            ReleaseButton();
            return true;
        }
        if (Tap(control)) return true;
    }
    return false;
}

bool ScriptedPlayer::Reachable(const char* controlName) const {
    engine::GameObject* control = game_.scene().Find(controlName);
    auto* rect = control ? control->GetComponent<engine::RectTransform>() : nullptr;
    auto* button = control ? control->GetComponent<engine::UiButton>() : nullptr;
    if (!rect || !button || !control->activeInHierarchy()) return false;
    const auto& events = game_.scene().GetSystem<engine::EventSystem>();
    return events.ButtonAt(rect->screenRect().center()) == button;
}

void ScriptedPlayer::PlayBeadStage(const game::Level& level) {
    engine::Input& input = game_.scene().input();
    game::UiManager* ui = game_.uiManager();
    if (ui && ui->secondChancePanel && ui->secondChancePanel->activeInHierarchy()) {
        // Out of health: take the second chance (its rewarded ad is watched to the end).
        if (heldButton_ >= 0) ReleaseButton();
        const double now = game_.scene().clock().time();
        // One tap, then the ad's time: a second request while one is open would spoil it.
        if (continuedAt_ >= 0 && now - continuedAt_ < kAdPatience) return;
        continuedAt_ = now;
        if (!Tap("btnContinue")) ui->ContinueButton();
        return;
    }
    if (game::PlayerScript* player = game_.player(); player && player->WrongNumber != wrongSeen_) {
        // A wrong bead locks the dispenser until the finger lifts.
        bool laidWrong = player->WrongNumber > wrongSeen_;
        wrongSeen_ = player->WrongNumber;
        if (laidWrong && heldButton_ >= 0) {
            ReleaseButton();
            choiceFor_ = nullptr;
            return;
        }
    }
    engine::GameObject* pin = MarkedPin(level);
    int wanted = pin ? ChosenButton(*pin) : -1;
    if (heldButton_ >= 0 && wanted != heldButton_) {
        input.ReleasePointer(game_.ScreenPointOfButton(heldButton_));
        heldButton_ = -1;
        return;  // a frame with the finger up before the next button
    }
    if (wanted < 0) return;
    if (HeldWithoutProgress()) {
        ReleaseButton();  // the dispenser may be waiting for the finger to lift
        return;
    }
    if (heldButton_ < 0) ++presses_;
    heldButton_ = wanted;
    input.PressPointer(game_.ScreenPointOfButton(wanted));
}

bool ScriptedPlayer::HeldWithoutProgress() {
    game::PlayerScript* player = game_.player();
    const double now = game_.scene().clock().time();
    if (!player || heldButton_ < 0 || player->currentIndex != progressIndex_) {
        progressIndex_ = player ? player->currentIndex : 0;
        progressAt_ = now;
        return false;
    }
    if (now - progressAt_ < kStallBeforeLift) return false;
    progressAt_ = now;
    return true;
}

void ScriptedPlayer::LeaveStageEnd() {
    if (heldButton_ >= 0) {
        ReleaseButton();
        return;
    }
    game::UiManager* ui = game_.uiManager();
    if (ui && ui->stageComplatePanel && ui->stageComplatePanel->activeInHierarchy())
        Tap("btnNextStage");
}

void ScriptedPlayer::RecordLevelEnd(bool passed) {
    if (!levelRunning_) return;
    levelRunning_ = false;
    current_.passed = passed;
    current_.matchPercent = ShownMatchPercent();
    current_.starsEarned = Stars() - starsAtStart_;
    current_.seconds = game_.scene().clock().time() - levelStartTime_;
    played_.push_back(current_);
    passedAt_ = passed ? game_.scene().clock().time() : -1;
    failedAt_ = passed ? -1 : game_.scene().clock().time();
}

void ScriptedPlayer::GoOnAfterFail() {
    if (failedAt_ < 0 || game_.scene().clock().time() - failedAt_ < kPauseAfterPass) return;
    failedAt_ = -1;
    game_.gameManager()->Restart();
}

void ScriptedPlayer::SetMistakes(double rate, std::uint32_t seed) {
    mistakeRate_ = rate;
    mistakeRandom_.seed(seed);
}

int ScriptedPlayer::ChosenButton(const engine::GameObject& pin) {
    if (&pin == choiceFor_) return choice_;
    choiceFor_ = &pin;
    choice_ = ButtonFor(pin);
    if (choice_ < 0 || mistakeRate_ <= 0) return choice_;
    if (std::uniform_real_distribution<double>(0, 1)(mistakeRandom_) >= mistakeRate_)
        return choice_;
    std::vector<int> wrong;
    auto buttons = game_.colourButtons();
    for (int i = 0; i < int(buttons.size()); ++i)
        if (i != choice_ && buttons[i] && buttons[i]->activeInHierarchy()) wrong.push_back(i);
    if (wrong.empty()) return choice_;
    choice_ =
        wrong[std::uniform_int_distribution<std::size_t>(0, wrong.size() - 1)(mistakeRandom_)];
    ++mistakes_;
    return choice_;
}

void ScriptedPlayer::GoOnAfterPass() {
    if (passedAt_ < 0 || game_.scene().clock().time() - passedAt_ < kPauseAfterPass) return;
    engine::Input& input = game_.scene().input();
    if (input.GetMouseButton()) {
        input.ReleasePointer(input.mousePosition());  // a tap starts with the finger up
        return;
    }
    game::UiManager* ui = game_.uiManager();
    // The controls of the level-complete panel change while its fill climbs: wait for it.
    if (ui && ui->currentPercentage < ui->target) return;
    // Tapped again later should this tap not take the level on.
    passedAt_ = game_.scene().clock().time();
    // The way on is the next-level control, or, when the panel offers a colour instead, its
    // "no thanks"; without a level-complete panel at all, the flow is asked directly.
    if (ui && ui->LevelCompletePanel) {
        if (!Tap("btnNextLevel")) Tap("btnLoseColor");
    } else {
        game_.gameManager()->StartNextLevel();
        passedAt_ = -1;
    }
}

}  // namespace app
