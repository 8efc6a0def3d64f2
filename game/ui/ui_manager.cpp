/*
 * Keeps the game's screen in step with the level flow and the wallet. At start it fills the
 * currency labels, then subscribes to their sources, and from then on changes arrive as callbacks.
 * A level state change first hides the shared panels and then shows what the new state needs. The
 * frame step runs the two timed parts: the skip nudge and, while the level-complete panel is
 * visible, the climb of its progress fill towards the target set at the pass.
 */
#include "game/ui/ui_manager.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>
#include <string>

#include "engine/log/log.h"
#include "engine/pool/object_pool.h"
#include "engine/present/animator.h"
#include "engine/present/audio_listener.h"
#include "engine/present/audio_source.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_slider.h"
#include "engine/present/ui_text.h"
#include "engine/reactive/frame_routine_runner.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/ads/ad_manager.h"
#include "game/flow/wiring.h"
#include "game/services/connection_checker.h"
#include "game/shared/button_binding.h"
#include "game/shared/coin_types.h"
#include "game/ui/finished_picture.h"
#include "game/ui/progress_fill.h"
#include "game/ui/star_counter.h"

namespace game {

using State = Enums::LevelState;

namespace {

// A reference that resolves to nothing is skipped, so callers can pass optional panels and
// controls without checking them first.
void Show(const engine::ObjectRef& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

template <class T>
void Show(const engine::ComponentRef<T>& component, bool shown) {
    if (T* target = component.Get()) target->gameObject().SetActive(shown);
}

void SetText(const engine::ComponentRef<engine::UiText>& label, const std::string& text) {
    if (engine::UiText* target = label.Get()) target->SetText(text);
}

void PlayState(engine::GameObject* object, const char* state) {
    engine::Animator* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
    if (animator) animator->Play(state);
}

void PlayState(const engine::ComponentRef<engine::UiButton>& button, const char* state) {
    if (engine::UiButton* target = button.Get()) PlayState(&target->gameObject(), state);
}

// Asks about the whole hierarchy, so a panel that is itself active under a hidden parent counts as
// not shown.
bool Shown(const engine::ObjectRef& object) {
    engine::GameObject* target = object.Get();
    return target && target->activeInHierarchy();
}

int ClampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

// The number a star label shows; the counter writes only integers there.
int ShownNumber(const engine::UiText* label) {
    if (!label) return 0;
    const std::string& text = label->text();
    int number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "12a" stops parsing before the end and "" gives an error,
    // and both count from 0.
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Warning("Star label \"" + text + "\" is not a number; counting from 0");
        return 0;
    }
    return number;
}

}  // namespace

// The star label is filled before currency changes are followed, because OnStarChanged reads its
// starting number back from that label.
void UiManager::OnStart() {
    SetDefaultVariables();
    SubscribeListeners();
    SetBindings();
}

void UiManager::SetDefaultVariables() {
    _audioSource = gameObject().GetComponent<engine::AudioSource>();
    Wallet* wallet = _economy.Get();
    if (!wallet) {
        Unwired("UiManager", "_economy", "no currency is shown");
        return;
    }
    SetText(txtStar, std::to_string(wallet->GetCoin(CoinTypes::Star)));
    SetText(txtTicket, std::to_string(wallet->GetCoin(CoinTypes::Ticket)));
}

void UiManager::SubscribeListeners() {
    if (ConnectionChecker* connection = _connection.Get())
        subscriptions_.Add(connection->connectionStatus.Subscribe(
            [this](const bool& status) { ShowNoNetworkPanel(status); }));
    else
        Unwired("UiManager", "_connection", "the no-network panel never shows");
    // A missing wallet was already reported by SetDefaultVariables, so it is passed over quietly
    // here.
    if (Wallet* wallet = _economy.Get())
        subscriptions_.Add(wallet->ObserveChanges(
            [this](const engine::CollectionReplaceEvent<int>& change) { OnCurrencyReplaced(change); }));
    LevelFlow* flow = this->flow();
    // Whatever follows needs the flow. The connection and currency subscriptions above do not, so
    // they are made even when it is missing.
    if (!flow) return;
    subscriptions_.Add(flow->levelIndex().Subscribe([this](const int& index) {
        // Widened: a tampered stored index may sit at the int limit.
        SetText(levelText, "LEVEL " + std::to_string(static_cast<long long>(index) + 1));
    }));
    if (txtHealth)
        subscriptions_.Add(flow->health().Subscribe(
            [this](const int& health) { SetText(txtHealth, std::to_string(health)); }));
    subscriptions_.Add(flow->soundOn().Subscribe([this](const bool& on) { ShowSoundIcon(on); }));
    subscriptions_.Add(
        flow->hapticsOn().Subscribe([this](const bool& on) { ShowHapticIcon(on); }));
    subscriptions_.Add(
        flow->state().Subscribe([this](const State& state) { OnLevelState(state); }));
    subscriptions_.Add(
        flow->stageEnded().Subscribe([this](const StageEnd& end) { ShowMatch(end); }));
}

// Writes the same text to the level-complete and the game-over label, so it is ready whichever of
// the two panels opens.
void UiManager::ShowMatch(const StageEnd& end) {
    const std::string text = std::to_string(end.match) + "% MATCH";
    SetText(LevelMatchCompleteText, text);
    SetText(LevelMatchGameover, text);
}

void UiManager::SetBindings() {
    BindClick(btnFortune, *this, &UiManager::ShowFortune);
    // The extra-health, skip, claim and lose controls.
    flows_.BindButtons();
}

void UiManager::OnCurrencyReplaced(const engine::CollectionReplaceEvent<int>& change) {
    engine::Log::Info(std::to_string(change.index) + " replaced set");
    if (change.index == static_cast<int>(CoinTypes::Ticket)) {
        SetText(txtTicket, std::to_string(change.newValue));
    } else if (change.index == static_cast<int>(CoinTypes::Star)) {
        // Widened: the difference of two ints may not fit one.
        OnStarChanged(ClampToInt(static_cast<long long>(change.newValue) - change.oldValue));
    }
}

// Starts a count from the number now on the label, not from the wallet's total. Example: the label
// counts from 100 by 50 and stands at 120 with 30 left when 10 more stars arrive; the new counter
// starts at 120 with 40 to go and ends at 160.
void UiManager::OnStarChanged(int diffrence) {
    // A change while the label still counts takes over what that count had left, so the label
    // ends at the economy's total rather than at whichever count finishes last.
    long long combined = diffrence;
    if (starCounter_ && starCounting_.isActive())
        combined += static_cast<long long>(starCounter_->diffrence);
    auto counter = std::make_shared<StarCounter>(ShownNumber(txtStar.Get()), ClampToInt(combined));
    engine::Log::Info("Star counter: from " + std::to_string(counter->currentStar) + " by " +
                      std::to_string(combined) + ", step " + std::to_string(counter->increment));
    starCounter_ = counter;
    // The routine holds its own share of the counter, so the counter outlives a later change of
    // starCounter_. Returning false ends the count, either when Step has nothing to do or when the
    // counter is finished.
    starCounting_ = engine::FrameRoutineRunner::Start(scene(), [this, counter] {
        if (!counter->Step()) return false;
        SetText(txtStar, std::to_string(counter->currentStar));
        engine::Log::Info("Star counter: " + std::to_string(counter->currentStar) + ", " +
                          std::to_string(static_cast<long long>(counter->diffrence)) + " left");
        return !counter->finished();
    });
}

// Hiding comes first, so no case has to know which state was left; each one only shows what it
// needs.
void UiManager::OnLevelState(State state) {
    DisableAllUI();
    switch (state) {
        case State::start:
            OnLevelStarted();
            break;
        case State::fail:
            Show(GameoverPanel, true);
            break;
        case State::pass:
            OnLevelPassed();
            break;
        case State::pause:
            OnPause();
            break;
        // Nothing is opened for these two states here. The stage-complete and stage-fail panels
        // come from EndStage, after its delay.
        case State::stageend:
        case State::restart:
            break;
    }
}

// The progress bar is not hidden here but in OnPause, so it stays up through a pass or a fail.
// Hiding the level-complete panel also stops its fill, which OnFrame steps only while that panel
// is shown.
void UiManager::DisableAllUI() {
    Show(mainButtonsPanel, false);
    Show(btnSkip, false);
    Show(btnBack, false);
    Show(startPanel, false);
    Show(LevelCompletePanel, false);
    Show(GameoverPanel, false);
    Show(stageComplatePanel, false);
    Show(stageFailPanel, false);
    Show(storeGameObject, false);
    Show(txtIronHint, false);
}

// Runs at the start of either stage. Stage 2 is the ironing; with no current level the screen is
// set up as for the bead stage.
void UiManager::OnLevelStarted() {
    LevelFlow* flow = this->flow();
    if (!flow) return;
    const std::optional<PlayedLevel> level = flow->currentLevel();
    const bool ironing = level && level->stage == 2;
    Show(btnStore, true);
    Show(btnRateUs, true);
    Show(btnSkip, true);
    // Undo belongs to the bead stage.
    Show(btnBack, !ironing);
    // The board's progress belongs to play: the start screen shows no bar.
    Show(ProgressSlider, true);
    // The maximum is set before UpdateSLider gives the value, so the bead count is placed on this
    // level's range and not on the last one's.
    ArmProgressForLevelStart();
    SetProgressImageColor();
    // Both go back to 0 so that the next level-complete fill climbs from empty to the target set
    // in OnLevelPassed.
    target = 0;
    currentPercentage = 0;
    // A board restored from a save starts with its beads counted; the ironing counts from 0.
    UpdateSLider(!ironing ? flow->beadsOnBoard() : 0);
    Show(imgUtu, false);
    // Hiding the nudge and restarting its clock together means the first nudge comes a full
    // skipShowTimeDelay after the stage starts.
    PlayState(btnSkip, kHideSkipState);
    skipButtonLastShowTime = static_cast<float>(scene().clock().time());
}

// Without a current level the maximum becomes 0. Without a slider or a flow nothing changes.
void UiManager::ArmProgressForLevelStart() {
    engine::UiSlider* progress = ProgressSlider.Get();
    LevelFlow* flow = this->flow();
    if (!progress || !flow) return;
    const std::optional<PlayedLevel> level = flow->currentLevel();
    progress->SetMaxValue(static_cast<float>(level ? level->pins : 0));
}

// Only the target is set here. The fill itself waits until the level-complete panel is visible and
// then moves in StepLevelCompleteFill.
void UiManager::OnLevelPassed() {
    CaptureFinishedPicture();
    flows_.OnLevelPassed();
    if (LevelFlow* flow = this->flow())
        target = ProgressFill::TargetAfterPass(flow->levelIndex().Value());
}

// Needs both the picture and a current level. With no active bead pool, Capture still runs with
// the level's size but gets a null bead root.
void UiManager::CaptureFinishedPicture() {
    FinishedPicture* picture = finishedPicture.Get();
    LevelFlow* flow = this->flow();
    const std::optional<PlayedLevel> level = flow ? flow->currentLevel() : std::nullopt;
    if (!picture || !level) return;
    const std::optional<Pools> pool = flow->activeBeadPool();
    const engine::GameObject* beads =
        pool ? scene().GetSystem<engine::ObjectPool>().Root(ToString(*pool)) : nullptr;
    picture->Capture(level->width, level->height, beads);
}

void UiManager::OnPause() {
    Show(ProgressSlider, false);
    Show(startPanel, true);
    Show(mainButtonsPanel, true);
}

// Draws a colour once per level: the ironing stage finds the same realLevel and keeps the fill it
// has. The palette index wraps, so with 10 levels and realLevel 9, nextProgressLevel is 10 and 10
// % 10 reads level 0.
void UiManager::SetProgressImageColor() {
    LevelFlow* flow = this->flow();
    const int count = flow ? flow->levelCount() : 0;
    if (count == 0) return;
    const int realLevel = flow->realLevel();
    if (realLevel + 1 == nextProgressLevel) return;
    // Remembered before the palette is read, so a missing or unsuitable palette is not tried again
    // until realLevel changes.
    nextProgressLevel = realLevel + 1;
    std::optional<std::vector<engine::Color>> colours = flow->LevelColours(nextProgressLevel % count);
    if (!colours) return;
    std::vector<engine::Color> choices = ProgressFill::ColourChoices(*colours);
    if (choices.empty()) {
        engine::Log::Warning("No colour of the next level suits the progress fill");
        return;
    }
    // Both bounds are inclusive, hence size() - 1. The empty case must have returned above, or the
    // subtraction would wrap round to a huge index.
    std::uniform_int_distribution<std::size_t> pick(0, choices.size() - 1);
    if (engine::UiImage* fill = progressionFillImage.Get())
        fill->SetColor(choices[pick(colourRandom_)]);
}

void UiManager::OnFrame() {
    NudgeSkipButton();
    if (Shown(LevelCompletePanel)) StepLevelCompleteFill();
}

void UiManager::NudgeSkipButton() {
    if (!btnSkip) return;
    const float now = static_cast<float>(scene().clock().time());
    // With the default delay of 60, the nudge plays once more than 60 s have passed, then again
    // after each further wait, since the time is reset below.
    if (now - skipButtonLastShowTime <= skipShowTimeDelay) return;
    PlayState(btnSkip, kShowSkipState);
    skipButtonLastShowTime = now;
}

// Runs each frame while the level-complete panel is shown, so the buttons it sets at the end are
// set again on every such frame.
void UiManager::StepLevelCompleteFill() {
    LevelFlow* flow = this->flow();
    const bool firstLevel = flow && flow->levelIndex().Value() == 0;
    engine::UiImage* fill = progressionFillImage.Get();
    // Level index 0 overrides the target from OnLevelPassed with a full bar and a fixed colour. It
    // also never gets the colour offer below.
    if (firstLevel) {
        target = ProgressFill::kFull;
        if (fill) fill->SetColor(ProgressFill::kFirstLevelColour);
        Show(imgUtu, true);
    }
    // Once the fill has reached its target, this block is skipped and the label and image keep
    // their last values.
    if (currentPercentage < target) {
        target = std::min(target, ProgressFill::kFull);
        // Stops at the target: a long frame would otherwise climb past it (35 % for 34).
        currentPercentage = std::min(
            target, currentPercentage + ProgressFill::kClimbSpeed *
                                            static_cast<float>(scene().clock().deltaTime()));
        SetText(progressionPercentageText, ProgressFill::PercentageText(currentPercentage));
        if (fill) {
            // Percent becomes a share of the full bar, since both the material parameter and the
            // fill amount take 0 to 1.
            const float rate = currentPercentage / ProgressFill::kFull;
            if (fill->material()) fill->material()->SetFloat(kFillRateParameter, rate);
            fill->SetFillAmount(rate);
        }
    }
    // Judged by the target, not by where the fill stands, so the claim and lose buttons appear
    // while the bar is still climbing. The next-level control is only ever hidden here; this
    // method does not bring it back.
    const bool offerColour = target >= ProgressFill::kFull && !firstLevel;
    Show(btnClaimColor, offerColour);
    Show(btnLoseColor, offerColour);
    if (offerColour) Show(btnNextLevel, false);
}

engine::UiSlider* UiManager::progressBar() const {
    return ProgressSlider.Get();
}

// Touches the object only when its own active flag differs, so repeated calls with the same value
// do nothing.
void UiManager::ShowIronHint(bool shown) {
    engine::UiText* hint = txtIronHint.Get();
    if (hint && hint->gameObject().activeSelf() != shown) hint->gameObject().SetActive(shown);
}

void UiManager::UpdateSLider(int value) {
    if (engine::UiSlider* progress = ProgressSlider.Get())
        progress->SetValue(static_cast<float>(value));
}

// --- Settings toggles and small panels ---

void UiManager::ShowSoundIcon(bool on) {
    if (engine::UiButton* button = btnSound.Get())
        if (auto* icon = button->gameObject().GetComponent<engine::UiImage>())
            icon->SetSprite(on ? soundOnImage : soundOffImage);
}

void UiManager::ShowHapticIcon(bool on) {
    if (engine::UiButton* button = btnHaptic.Get())
        if (auto* icon = button->gameObject().GetComponent<engine::UiImage>())
            icon->SetSprite(on ? hapticOnImage : hapticOffImage);
}

// Only the setting is changed here; the icon follows through the soundOn subscription.
void UiManager::ChangeMusicState() {
    const bool audible = scene().GetSystem<engine::AudioListener>().volume() > 0;
    if (LevelFlow* flow = this->flow()) flow->SetSound(!audible);
}

void UiManager::ChangeHapticState() {
    if (LevelFlow* flow = this->flow()) flow->SetHaptics(!flow->hapticsOn().Value());
}

// `state` is true while connected. With no ad manager the panel stays hidden even when the
// connection is lost.
void UiManager::ShowNoNetworkPanel(bool state) {
    AdManager* ads = AdManager::instance.Get();
    Show(noNetworkPanel, !state && ads && ads->isAdsEnabled);
}

void UiManager::ShowFortune() {
    Show(fortunePanel, true);
}

// Can return null, so callers check the result before using it.
LevelFlow* UiManager::flow() const {
    LevelFlow* flow = _flow.Get();
    if (!flow) Unwired("UiManager", "_flow", "the screen does not follow the level");
    return flow;
}

}  // namespace game
