/*
 * Lays out the daily reward's card and its control on the canvas and hands the created objects to
 * the controller. The controller sits on the site's host rather than on the panel, so it is not
 * part of what it shows and hides. Install has to follow BuildScreen on the same host, since it
 * finds the controller there before giving it the flow and the reward manager.
 */
#include "game/economy/daily/daily_reward_kit.h"

#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/economy/daily/countdownto_next_day.h"
#include "game/economy/daily/daily_reward_ui.h"
#include "game/economy/reward_manager.h"
#include "game/flow/feature_site.h"
#include "game/flow/wiring.h"
#include "game/shared/object_names.h"
#include "game/shared/screen_parts.h"

namespace game {

namespace {

using namespace screen;

// Between the start control (its top at 370) and the rate-us card (its foot at 965).
constexpr glm::vec2 kDailyCardCentre{0, 665 - kCentre.y};
// Centred at 665, a height of 540 spans 395 to 935, which clears both 370 and 965.
constexpr glm::vec2 kDailyCardSize{860, 540};
// At x = -200 and 200 the two choices reach from 20 to 380 on either side, leaving 40 between them
// and 50 to the card's edge.
constexpr glm::vec2 kChoiceSize{360, 130};
// In the start screen's bottom row, between the rate control and the wheel control.
constexpr glm::vec2 kDailyControlPoint{530, kHeight * (1 - 0.945f)};
constexpr float kDailyControlSize = 124;

engine::UiButton& Choice(ScreenParts& parts, const char* name, engine::GameObject& card, float x,
                         const char* text, engine::Color face, const char* gain) {
    engine::UiButton& button = parts.Button(name, card, {x, -70}, kChoiceSize, text, 52);
    button.gameObject().GetComponent<engine::UiImage>()->SetColor(face);
    parts.Label("Gain", card, {x, -180}, gain, 34, 380).SetColor(kQuiet);
    return button;
}

void BuildCountdown(ScreenParts& parts, engine::GameObject& card, DailyRewardUI& daily) {
    daily.txtDailyMessage = &parts.Label(ObjectNames::DailyMessage, card, {0, 165},
                                         DailyRewardUI::kOpenMessage, 40, 760);
    daily.txtDailyMessage->SetColor(kQuiet);
    engine::UiText& clock =
        parts.Label(ObjectNames::DailyCountdown, card, {0, 85}, "24:00:00", 84, 560);
    auto& countdown = clock.gameObject().AddComponent<CountdowntoNextDay>();
    countdown.remainingTimeText = &clock;
    daily.txtDailyCountdown = &clock;
}

}  // namespace

DailyRewardUI& DailyRewardKit::BuildScreen(ScreenSite& site) {
    ScreenParts& parts = site.parts;
    engine::GameObject& panel = parts.Panel(ObjectNames::DailyRewardPanel, site.canvas);
    engine::GameObject& card = parts.Card(panel, "DAILY REWARD", kDailyCardCentre, kDailyCardSize);
    auto& daily = site.host.AddComponent<DailyRewardUI>();
    BuildCountdown(parts, card, daily);
    // Gain texts are literals: 100 here is kOneStars, and 600 below is kAllStars plus kOneStars,
    // so they must change with those constants.
    daily.getOneButton =
        &Choice(parts, ObjectNames::DailyGetOneControl, card, -200, "GET 100", kGo, "100 STARS");
    daily.getAllButton = &Choice(parts, ObjectNames::DailyGetAllControl, card, 200, "  GET ALL",
                                 kAction, "600 STARS + 3 HEARTS");
    engine::GameObject& allButton = daily.getAllButton->gameObject();
    // Without a raycast target the icon lets taps through to the button; the same goes for the
    // loading image.
    parts.Image("AdIcon", allButton, {-150, 0}, {48, 48}, "icon_video", kWhite)
        .SetRaycastTarget(false);
    engine::UiImage& loading =
        parts.Image("DailyLoading", allButton, {160, 55}, {44, 44}, "circle", kQuiet);
    loading.SetRaycastTarget(false);
    loading.gameObject().SetActive(false);
    daily.loadingImage = &loading.gameObject();
    daily.btnCloseDaily = &parts.CloseButton(ObjectNames::CloseDailyControl, card, kDailyCardSize);
    // A child of the canvas, not of the panel, so it can still be tapped once the panel is closed.
    daily.btnDailyReward = &parts.RoundButton(ObjectNames::DailyRewardControl, site.canvas,
                                              kDailyControlPoint, kDailyControlSize, "icon_gift",
                                              kWhite);
    // Stays hidden until the level flow reports the pause state, which the controller takes as the
    // start screen.
    daily.btnDailyReward->gameObject().SetActive(false);
    daily.dailyRewardPanel = &panel;
    daily.content = &card;
    return daily;
}

void DailyRewardKit::Install(FeatureSite& site) {
    auto* daily = site.host.GetComponent<DailyRewardUI>();
    if (!daily) {
        Unwired("DailyRewardKit", "its panel", "BuildScreen was not run on this host");
        return;
    }
    daily->_flow = site.flow;
    daily->_rewards = site.scene.FindObjectOfType<RewardManager>();
    if (!daily->_rewards) Unwired("DailyRewardKit", "_rewards", "no daily reward is granted");
}

}  // namespace game
