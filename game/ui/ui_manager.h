#pragma once
// The controller of the game's single screen: the heads-up display (level, health, stars with
// their counting, tickets, the board's progress bar), the panels switched by the level state,
// the level-complete progress fill, the settings toggles and the small panels (fortune wheel,
// no network), and the controls that start the level-end flows, whose steps live in
// LevelEndFlows (the named operations below forward there). It reads the flow through its face
// (LevelFlow) and is the screen the flow calls (FlowScreen). The store and the rate-us prompt
// are kits of their own (economy/store, services/rate); their objects' handles stay here for
// the front-ends.

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <utility>

#include "engine/reactive/observable_collection.h"
#include "engine/reactive/subscription.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "game/flow/flow_screen.h"
#include "game/flow/level_flow.h"
#include "game/flow/wallet.h"
#include "game/shared/enums.h"
#include "game/ui/level_end_flows.h"

namespace engine {
class AudioSource;
struct AudioClip;
class UiButton;
class UiImage;
class UiSlider;
class UiText;
}  // namespace engine

namespace game {

class ComboUI;
class ConnectionChecker;
class FinishedPicture;
class GA_AB_Manager;
class RewardManager;
class StarCounter;

class UiManager : public FlowScreen {
public:
    static constexpr const char* kErrorState = "Error";
    static constexpr const char* kBackButtonState = "BackBtnAnimationtion";
    static constexpr const char* kShowSkipState = "ShowSkip";
    static constexpr const char* kHideSkipState = "HideSkip";
    static constexpr const char* kPaperMoveBackState = "MoveBack";
    static constexpr const char* kFillRateParameter = "_FillRate";
    // The level-complete panel opens this long after a pass.
    static constexpr float kLevelCompleteDelay = 2.5f;
    // Shown over the colour buttons' place from the ironing stage's start to the first pressed bead.
    static constexpr const char* kIronHintText = "Drag the iron over the beads";

    // --- Board progress and panels ---
    // Board progress of the current stage: its maximum is the level's pin count, its value the
    // beads laid (bead stage) or pressed by the iron (ironing stage).
    engine::ComponentRef<engine::UiSlider> ProgressSlider;
    engine::ComponentRef<ComboUI> comboUI;
    engine::ObjectRef startPanel;
    // Shown on the level-complete panel of level index 0.
    engine::ObjectRef imgUtu;
    engine::ObjectRef LevelCompletePanel;
    engine::ObjectRef fortunePanel;
    engine::ObjectRef stageComplatePanel;
    engine::ObjectRef stageFailPanel;
    engine::ObjectRef GameoverPanel;
    engine::ObjectRef secondChancePanel;
    // Wrong-bead feedback; its animator plays "Error".
    engine::ObjectRef errorObject;
    engine::ObjectRef storeGameObject;
    // The rate-us prompt's card (built by its kit, services/rate), kept for the front-ends.
    engine::ObjectRef rateUsPanel;
    engine::ObjectRef mainButtonsPanel;
    engine::ObjectRef specialOfferPanel;
    engine::ObjectRef noNetworkPanel;

    // --- Labels ---
    engine::ComponentRef<engine::UiText> LevelMatchCompleteText;
    engine::ComponentRef<engine::UiText> LevelMatchGameover;
    engine::ComponentRef<engine::UiText> levelText;
    engine::ComponentRef<engine::UiText> progressionPercentageText;
    engine::ComponentRef<engine::UiText> txtStar;
    // May be absent: then health is not shown.
    engine::ComponentRef<engine::UiText> txtHealth;
    engine::ComponentRef<engine::UiText> txtTicket;
    // The ironing stage's hint (kIronHintText); shown by the ironing step, hidden at every level
    // state change.
    engine::ComponentRef<engine::UiText> txtIronHint;
    // The finished board, small, on the level-complete panel; taken from the beads at a pass.
    engine::ComponentRef<FinishedPicture> finishedPicture;
    // Its material's "_FillRate" (0 to 1) is the level-complete progress fill.
    engine::ComponentRef<engine::UiImage> progressionFillImage;

    // --- Buttons ---
    // Their images show the settings' icons.
    engine::ComponentRef<engine::UiButton> btnSound;
    engine::ComponentRef<engine::UiButton> btnHaptic;
    engine::ComponentRef<engine::UiButton> btnFortune;
    // Bound by the scene.
    engine::ComponentRef<engine::UiButton> btnGetNow;
    engine::ComponentRef<engine::UiButton> btnHome;
    // The heads-up rate control; the prompt's answers (built by its kit), kept for the
    // front-ends.
    engine::ComponentRef<engine::UiButton> btnRateUs;
    engine::ComponentRef<engine::UiButton> btnRateNo;
    engine::ComponentRef<engine::UiButton> btnRateYes;
    engine::ComponentRef<engine::UiButton> btnClaimColor;
    engine::ComponentRef<engine::UiButton> btnLoseColor;
    engine::ObjectRef btnNextLevel;
    // Undo the last bead for a rewarded ad; its animator plays "BackBtnAnimationtion".
    engine::ComponentRef<engine::UiButton> btnBack;
    // May be absent; its animator plays "ShowSkip" and "HideSkip".
    engine::ComponentRef<engine::UiButton> btnSkip;
    engine::ComponentRef<engine::UiButton> btnStore;
    engine::ComponentRef<engine::UiButton> btnCloseStore;
    // The level list's and the special offer's handles, kept by their kits' installs.
    engine::ObjectRef levelListPanel;
    engine::ComponentRef<engine::UiButton> btnLevels;
    engine::ComponentRef<engine::UiButton> btnCloseLevels;
    engine::ComponentRef<engine::UiButton> btnOfferBuy;
    engine::ComponentRef<engine::UiButton> btnCloseOffer;
    // The daily reward's and the fortune wheel's objects, kept by their kits.
    engine::ObjectRef dailyRewardPanel;
    engine::ComponentRef<engine::UiButton> btnDailyReward;
    engine::ComponentRef<engine::UiButton> btnGetOne;
    engine::ComponentRef<engine::UiButton> btnGetAll;
    engine::ComponentRef<engine::UiButton> btnCloseDaily;
    engine::ComponentRef<engine::UiButton> btnSpinTicket;
    engine::ComponentRef<engine::UiButton> btnSpinAd;
    engine::ComponentRef<engine::UiText> txtRemainingSpin;
    engine::ComponentRef<engine::UiButton> btnAddHealth;
    // The MREC panel's frame and close control (built by its kit, ads/mrec), kept for the
    // front-ends.
    engine::ObjectRef mrecPanel;
    engine::ComponentRef<engine::UiButton> mrecCloseButton;
    // The level-complete panel's sped-up replay control (the replay kit's).
    engine::ObjectRef btnReplay;
    // The level bonus on the stage-complete panel (built by its kit, ui/bonus), kept for the
    // front-ends.
    engine::ComponentRef<engine::UiButton> claimBtn;
    engine::ComponentRef<engine::UiText> txtClaimText;
    engine::ComponentRef<engine::UiText> txtStarCount;
    // The about card of the start screen (built by ui/behaviours), kept for the front-ends.
    engine::ObjectRef aboutPanel;
    engine::ComponentRef<engine::UiButton> btnAbout;
    engine::ComponentRef<engine::UiButton> btnPrivacy;
    // The no-network panel's retry control (built by the connectivity kit, services/connectivity).
    engine::ComponentRef<engine::UiButton> checkConnection;

    // --- Found before the first frame ---
    // The completion sound, on this component's own object.
    engine::ComponentRef<engine::AudioSource> _audioSource;
    // The clips it plays when the bead stage is passed and when the level is; while one is
    // absent it plays the clip it has.
    std::shared_ptr<const engine::AudioClip> stagePassedClip;
    std::shared_ptr<const engine::AudioClip> levelPassedClip;
    // The flow this screen shows and the managers it uses, wired by the scene builder.
    engine::ComponentRef<LevelFlow> _flow;
    engine::ComponentRef<Wallet> _economy;
    engine::ComponentRef<RewardManager> _rewards;
    engine::ComponentRef<ConnectionChecker> _connection;
    engine::ComponentRef<GA_AB_Manager> _abManager;

    // --- Skip nudge, icons and the level-complete fill ---
    // Game time of the last skip nudge (or of the level's start).
    float skipButtonLastShowTime = 0;
    float skipShowTimeDelay = 60;
    // Sprite names of the settings' icons.
    std::string soundOffImage = "icon_sound_off";
    std::string soundOnImage = "icon_sound_on";
    std::string hapticOffImage = "icon_haptic_off";
    std::string hapticOnImage = "icon_haptic_on";
    // One more than the catalogue position whose palette last gave the fill colour.
    std::int32_t nextProgressLevel = 0;
    // Percent the fill is heading to, and where it stands.
    float target = 0;
    float currentPercentage = 0;

    // The wired flow; null, with an error line naming the fix, when it is not wired.
    LevelFlow* flow() const;

    void OnStart() override;
    void OnFrame() override;

    // The fill colour is drawn from this source; the app or a test seeds it.
    void SeedColourChoice(std::uint32_t seed) { colourRandom_.seed(seed); }

    // --- The screen as the flow calls it (FlowScreen) ---
    engine::UiSlider* progressBar() const override;
    void UpdateSLider(int value) override;
    void ShowIronHint(bool shown) override;
    void ShowFortune() override;
    // Counts txtStar by diffrence stars, a step a frame.
    void OnStarChanged(int diffrence);
    // Picks the fill colour from the palette of the level after the current one.
    void SetProgressImageColor();
    // Hides the end-of-level and menu panels.
    void DisableAllUI();

    // --- Settings toggles and small panels ---
    // Flips the sound setting, judged by the master volume.
    void ChangeMusicState();
    void ChangeHapticState();
    // Shown while the connection is lost and ads are on.
    void ShowNoNetworkPanel(bool state);

    // --- Level-end flows (see LevelEndFlows) ---
    // The start control on the start screen.
    void StartBtn() { flows_.StartBtn(); }
    // Shows the stage-complete panel after 2 s (fading in) when the stage was passed, the
    // stage-fail panel after 1 s otherwise.
    void EndStage(bool result) override { flows_.EndStage(result); }
    // The way on from the stage-complete panel: the ironing stage, or at once the level's end
    // on the first level, which has none.
    void StartNextStage() { flows_.StartNextStage(); }
    // Leaves a passed level (the next-level control, the lose control, 1 s after a claim).
    void NextBtn() { flows_.NextBtn(); }
    // Completion of the claim control's rewarded ad.
    void ClaimColor(bool adResult) { flows_.ClaimColor(adResult); }
    void EnableLoseButton() { flows_.EnableLoseButton(); }
    // After every wrong bead.
    void ShowErrorUI() override { flows_.ShowErrorUI(); }
    // When a wrong bead brings health to 0; it opens again each time.
    void ShowSecondChance() override { flows_.ShowSecondChance(); }
    // The continue control of the second-chance panel: a rewarded ad, then every wrong bead is
    // taken back and health refilled.
    void ContinueButton() { flows_.ContinueButton(); }
    void ContinueReturnCall(bool result) { flows_.ContinueReturnCall(result); }
    // The undo control: a rewarded ad, then the last bead is taken back.
    void BackBtn() { flows_.BackBtn(); }
    void BackReturnCall(bool result) { flows_.BackReturnCall(result); }
    // Completion of the skip control's rewarded ad.
    void SkipLevel(bool adResult) { flows_.SkipLevel(adResult); }
    // Completion of the extra-health control's rewarded ad.
    void AddHealthReturnCall(bool result) { flows_.AddHealthReturnCall(result); }
    // Retry: through `fail` to a fresh `start`, after an interstitial when one may be shown.
    void RestartBtn() { flows_.RestartBtn(); }
    void RestartRewarded() { flows_.RestartRewarded(); }
    void ShowGameComplete(int value) { flows_.ShowGameComplete(value); }
    void Gamoever(int value) { flows_.Gamoever(value); }
    // Waits delayTime seconds of game time, then shows the object.
    engine::Routine DelayedEnableCoroutine(engine::ObjectRef objectToEnable, float delayTime) {
        return flows_.DelayedEnableCoroutine(std::move(objectToEnable), delayTime);
    }

    LevelEndFlows& flows() { return flows_; }

private:
    void SetDefaultVariables();
    void SubscribeListeners();
    void SetBindings();
    void OnCurrencyReplaced(const engine::CollectionReplaceEvent<int>& change);
    void OnLevelState(Enums::LevelState state);
    void OnLevelStarted();
    void OnLevelPassed();
    void CaptureFinishedPicture();
    void OnPause();
    void ArmProgressForLevelStart();
    void ShowSoundIcon(bool on);
    void ShowHapticIcon(bool on);
    void ShowMatch(const StageEnd& end);
    void NudgeSkipButton();
    void StepLevelCompleteFill();

    LevelEndFlows flows_{*this};
    std::mt19937 colourRandom_;
    // The star count under way, if any.
    std::shared_ptr<StarCounter> starCounter_;
    engine::Subscription starCounting_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
