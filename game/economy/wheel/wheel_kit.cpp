/*
 * Builds the fortune panel and its controllers, then connects them to the rest of the game in a
 * second step. BuildScreen creates the card, the wheel with its items, the labels and the
 * controls, and puts the spin controller on the site's host. Install finds that controller on the
 * host again, so it needs the same host and must run after BuildScreen. It must also run before
 * the controller's OnStart, which subscribes to the wallet only if it is already set.
 */
#include "game/economy/wheel/wheel_kit.h"

#include <cmath>

#include "engine/present/audio_source.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/economy/reward_manager.h"
#include "game/economy/wheel/fortune_wheel.h"
#include "game/economy/wheel/fortune_wheel_button.h"
#include "game/flow/feature_site.h"
#include "game/flow/wiring.h"
#include "game/shared/object_names.h"
#include "game/shared/screen_parts.h"
#include "game/shared/sound_clips.h"

namespace game {

namespace {

using namespace screen;

constexpr glm::vec2 kWheelCentre{0, 110};
constexpr float kWheelSize = 640;
constexpr float kPictureRadius = 215;
constexpr float kCaptionRadius = 130;
constexpr glm::vec2 kSpinControlSize{360, 130};

// One row of the prize table. The caption is drawn on the wheel, while the prize line is made by
// PrizeText from type and amount, so a changed amount needs its caption changed too: 50 stars show
// as "50" on the wheel and "50 STARS" when won.
struct Prize {
    const char* id;
    RewardType type;
    int amount;
    const char* icon;
    const char* caption;
    engine::Color sector;
};

// In sector order: item i sits under the pointer while the wheel's angle is in sector i.
const Prize kPrizes[] = {
    {"stars_50", RewardType::Star, 50, "icon_star", "50", {0.98f, 0.42f, 0.5f, 1}},
    {"ticket_1", RewardType::Ticket, 1, "icon_ticket", "1", {1.0f, 0.78f, 0.25f, 1}},
    {"stars_100", RewardType::Star, 100, "icon_star", "100", {0.36f, 0.78f, 0.5f, 1}},
    {"heart_1", RewardType::Health, 1, "icon_heart", "1", {0.4f, 0.66f, 0.98f, 1}},
    {"stars_25", RewardType::Star, 25, "icon_star", "25", {0.7f, 0.5f, 0.95f, 1}},
    {"ticket_2", RewardType::Ticket, 2, "icon_ticket", "2", {1.0f, 0.6f, 0.3f, 1}},
    {"stars_250", RewardType::Star, 250, "icon_star", "250", {0.3f, 0.74f, 0.8f, 1}},
    {"heart_2", RewardType::Health, 2, "icon_heart", "2", {0.95f, 0.5f, 0.75f, 1}},
};

// The point at this radius in the middle of sector i of n, on the unturned wheel: the pointer
// stands at the top, and the sectors follow one another clockwise from it.
glm::vec2 SectorPoint(int i, int n, float radius) {
    // For i = 0 of 8 the width is 45 and the angle 90 - 22.5 = 67.5 degrees, just right of the
    // top; at radius 215 that is about (82, 199). Item 7 lands just left of the top. Turning the
    // wheel by a positive angle, counterclockwise, then brings items 0, 1, 2 under the pointer in
    // turn, as WinningIndex expects.
    const float width = 360.0f / float(n);
    const float degrees = 90.0f - (float(i) + 0.5f) * width;
    const float radians = degrees * 3.14159265f / 180.0f;
    return {radius * std::cos(radians), radius * std::sin(radians)};
}

void BuildItems(ScreenParts& parts, engine::GameObject& face, FortuneWheel& wheel) {
    const int n = int(std::size(kPrizes));
    for (int i = 0; i < n; ++i) {
        const Prize& prize = kPrizes[i];
        FortuneWheel::WheelItem item;
        item.id = prize.id;
        item.rewardType = prize.type;
        item.amount = prize.amount;
        item.sector = prize.sector;
        engine::UiImage& picture = parts.Image("WheelItemImage", face,
                                               SectorPoint(i, n, kPictureRadius), {84, 84},
                                               prize.icon, kWhite);
        // The picture only decorates the wheel and takes no taps.
        picture.SetRaycastTarget(false);
        item.image = &picture.gameObject();
        engine::UiText& caption = parts.Label("WheelItemText", face,
                                              SectorPoint(i, n, kCaptionRadius), prize.caption,
                                              44, 120);
        caption.SetColor(kWhite);
        item.text = &caption;
        // The position in this list is the sector number WinningIndex returns, so the items must
        // be added in the same order as they are placed.
        wheel.items.push_back(item);
    }
}

FortuneWheel& BuildWheel(ScreenParts& parts, engine::GameObject& card) {
    engine::UiImage& face = parts.Image(ObjectNames::FortuneWheel, card, kWheelCentre,
                                        {kWheelSize, kWheelSize}, "wheel", kWhite);
    face.SetRaycastTarget(false);
    // The component sits on the face itself and rotationRoot stays unset, so the face is what
    // turns, and the pictures and captions, being its children, turn with it.
    auto& wheel = face.gameObject().AddComponent<FortuneWheel>();
    // Must come before the tick spacing below, which divides by the number of items; eight of them
    // give 45 degrees.
    BuildItems(parts, face.gameObject(), wheel);
    // A tick for every sector passed.
    wheel.angleToProduceSound = 360.0f / float(wheel.items.size());
    wheel.rotationSource = &parts.scene()
                                .CreateObject("WheelTick", &face.gameObject())
                                .AddComponent<engine::AudioSource>(SoundClips::kWheelTick.Make());
    // A child of the card, not of the face, so it stands still while the wheel turns. Its y is 110
    // + 320 + 10 = 440, just above the wheel's top edge at 430.
    parts.Image("WheelPointer", card, kWheelCentre + glm::vec2(0, kWheelSize / 2 + 10), {90, 90},
                "wheel_pointer", kWhite)
        .SetRaycastTarget(false);
    return wheel;
}

engine::UiButton& SpinControl(ScreenParts& parts, engine::GameObject& card, const char* name,
                              float x, const char* text, const char* icon, engine::Color face) {
    engine::UiButton& button = parts.Button(name, card, {x, -330}, kSpinControlSize, text, 52);
    // Relies on the button's own object carrying a UiImage; the result is used without a null
    // check.
    button.gameObject().GetComponent<engine::UiImage>()->SetColor(face);
    parts.Image("SpinIcon", button.gameObject(), {-125, 0}, {70, 70}, icon, kWhite)
        .SetRaycastTarget(false);
    return button;
}

}  // namespace

FortuneWheelButton& WheelKit::BuildScreen(ScreenSite& site) {
    ScreenParts& parts = site.parts;
    engine::GameObject& fortune = parts.CoveringPanel("FortunePanel", site.canvas);
    engine::GameObject& card = parts.Card(fortune, "FORTUNE WHEEL", kCardCentre, kCardSize);
    FortuneWheel& wheel = BuildWheel(parts, card);
    // Starts empty; the wheel fills it at the end of a spin and clears it at the start of the
    // next.
    wheel.txtPrize = &parts.Label(ObjectNames::WheelPrize, card, {0, -215}, "", 52, 800);
    auto& button = site.host.AddComponent<FortuneWheelButton>();
    button.fortuneWheel = &wheel;
    button.btnSpinTicket = &SpinControl(parts, card, ObjectNames::SpinTicketControl, -200, "FREE",
                                        "icon_ticket", kGo);
    // The label may be on the button's object or on a direct child; with several such children the
    // last one is taken. If none is found the reference stays unset and ChangeButtonState skips
    // the label.
    button.txtSpinText = button.btnSpinTicket->gameObject().GetComponent<engine::UiText>();
    if (!button.txtSpinText)
        for (engine::GameObject* child : button.btnSpinTicket->gameObject().children())
            if (auto* label = child->GetComponent<engine::UiText>()) button.txtSpinText = label;
    button.btnSpinAd = &SpinControl(parts, card, ObjectNames::SpinAdControl, 200, "SPIN",
                                    "icon_video", kAction);
    // The text is only a placeholder until the controller's OnStart writes the real count.
    button.remainingSpinText =
        &parts.Label(ObjectNames::WheelSpinsLeft, card, {0, -440}, "Daily Spin: 7", 44, 760);
    button.remainingSpinText->SetColor(kQuiet);
    engine::UiButton& close =
        parts.CloseButton(ObjectNames::CloseFortuneControl, card, kCardSize);
    // Holds a checked reference, so a tap does nothing once the panel is gone.
    close.onClick().AddListener([panel = engine::ObjectRef(&fortune)] {
        if (panel) panel->SetActive(false);
    });
    // The panel starts hidden. The controller is on the host, not on this panel.
    fortune.SetActive(false);
    button.fortunePanel = &fortune;
    return button;
}

void WheelKit::Install(FeatureSite& site) {
    auto* button = site.host.GetComponent<FortuneWheelButton>();
    if (!button) {
        Unwired("WheelKit", "its spin controls", "BuildScreen was not run on this host");
        return;
    }
    button->_wallet = site.wallet;
    auto* rewards = site.scene.FindObjectOfType<RewardManager>();
    // Not a reason to stop: the wheel still spins and names its winner, and GiveGift reports each
    // prize it cannot grant.
    if (!rewards) Unwired("WheelKit", "_rewards", "no prize is granted");
    if (FortuneWheel* wheel = button->fortuneWheel.Get()) wheel->_rewards = rewards;
}

}  // namespace game
