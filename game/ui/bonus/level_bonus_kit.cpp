/*
 * Lays out the bonus card: the coloured bar, the swinging cursor, the claim button, the amount
 * label and a pool of hidden stars, and hands references to them to the LevelBonus on the card.
 * The bar is drawn from the same EdgesFor that decides the payment, so the colours and the amounts
 * agree. BuildScreen has to run before Install, which looks for the meter among the host's
 * children and gives it the flow and the wallet.
 */
#include "game/ui/bonus/level_bonus_kit.h"

#include <string>

#include "engine/present/animator.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/flow/feature_site.h"
#include "game/flow/wiring.h"
#include "game/shared/object_names.h"
#include "game/shared/screen_parts.h"
#include "game/ui/bonus/level_bonus.h"

namespace game {

using namespace screen;

namespace {

constexpr glm::vec2 kBonusCardCentre{0, -520};
constexpr glm::vec2 kBonusCardSize{860, 440};
constexpr float kBarY = -5;
constexpr float kBarHeight = 70;

struct ZoneLook {
    float from, to;  // distance from the bar's centre
    const char* label;
    engine::Color colour;
};

// One zone of the bar, on both sides of the centre (the middle one once, across it).
void BuildZone(ScreenParts& parts, engine::GameObject& card, const ZoneLook& zone) {
    const float width = zone.to - zone.from;
    const float sides[] = {1, -1};
    for (float side : sides) {
        // With edges 64 and 192 the x3 zone is 128 wide and centred at 128 and -128; the middle
        // zone, from 0 to 64, is one piece of 128 centred at 0.
        const float centre = zone.from == 0 ? 0 : side * (zone.from + width / 2);
        const float span = zone.from == 0 ? 2 * zone.to : width;
        parts.Image("BonusZone", card, {centre, kBarY}, {span, kBarHeight}, "rect", zone.colour);
        auto& label = parts.Label("BonusZoneLabel", card, {centre, kBarY}, zone.label, 34, span);
        label.SetColor(kWhite);
        // The middle piece already covers both sides, so a second pass would draw it twice.
        if (zone.from == 0) break;
    }
}

void BuildBar(ScreenParts& parts, engine::GameObject& card, int imageSize) {
    const LevelBonus::Edges edges = LevelBonus::EdgesFor(imageSize);
    const float z1 = static_cast<float>(edges.z1), z2 = static_cast<float>(edges.z2),
                z3 = static_cast<float>(edges.z3);
    // Each zone begins where its inner neighbour ends, so the bar has no gaps. The labels and the
    // order repeat what ZoneAt pays, so a change to one needs the other.
    const ZoneLook zones[] = {
        {z3, z3 + LevelBonusKit::kOuterZone, "x1", kQuiet},
        {z2, z3, "x2", kAction},
        {z1, z2, "x3", kRibbon},
        {0, z1, "x5", kGo},
    };
    for (const ZoneLook& zone : zones) BuildZone(parts, card, zone);
}

engine::AnimationClip Swing(float reach) {
    engine::AnimationClip clip;
    // The way from one end to the other is twice as long as the way out from the centre and gets
    // two quarters, so the speed is even. The clip ends where it began, so the loop does not jump.
    const double quarter = LevelBonusKit::kSwingTime / 4;
    engine::AnimationTrack track =
        engine::AnimationTrack::Tween(engine::TrackProperty::LocalPosition, {0, kBarY, 0},
                                      {reach, kBarY, 0}, quarter, engine::Ease::Linear);
    track.Then({-reach, kBarY, 0}, 2 * quarter, engine::Ease::Linear);
    track.Then({0, kBarY, 0}, quarter, engine::Ease::Linear);
    clip.tracks.push_back(track);
    clip.loop = true;
    return clip;
}

}  // namespace

LevelBonus& LevelBonusKit::BuildScreen(ScreenSite& site) {
    ScreenParts& parts = site.parts;
    engine::GameObject& card =
        parts.Card(site.canvas, "LEVEL BONUS", kBonusCardCentre, kBonusCardSize);
    card.SetName("LevelBonus");
    // On the card, so it is enabled (and the cursor set swinging) each time the card shows.
    auto& bonus = card.AddComponent<LevelBonus>();
    parts.Image(kCoinName, card, {-70, 110}, {90, 90}, "icon_coin", kWhite);
    // The starting texts, "500" here and "CLAIM x5" on the button, match the middle zone, where
    // the cursor stands at first.
    engine::UiText& count =
        parts.Label(ObjectNames::BonusStarCount, card, {50, 110}, "500", 72, 220);
    count.SetColor(kInk);
    BuildBar(parts, card, bonus.imageSize);

    const LevelBonus::Edges edges = LevelBonus::EdgesFor(bonus.imageSize);
    // The cursor turns at four fifths of the outer zone: far enough to reach x1, yet short of the
    // bar's end.
    const float reach = static_cast<float>(edges.z3) + kOuterZone * 0.8f;
    engine::GameObject& cursor = parts
                                     .Image(ObjectNames::BonusCursor, card, {0, kBarY},
                                            {26, kBarHeight + 50}, "bonus_cursor", kInk)
                                     .gameObject();
    // The animator sits on the cursor itself, because LevelBonus reads the position from the
    // object that holds the animator.
    auto& swing = cursor.AddComponent<engine::Animator>();
    swing.AddState(kSwingState, Swing(reach));
    swing.defaultState = kSwingState;

    engine::UiButton& claim =
        parts.Button(ObjectNames::BonusClaimControl, card, {0, -140}, {520, 140}, "CLAIM x5", 60);
    claim.gameObject().GetComponent<engine::UiImage>()->SetColor(kGo);
    auto& reward = card.AddComponent<engine::Animator>();
    // The clip is empty, so playing this state moves nothing; it gives BackReturnCall a state of
    // that name to play.
    reward.AddState(LevelBonus::kRewardState, engine::AnimationClip{});

    bonus.claimBtn = &claim;
    bonus.txtClaimText = claim.gameObject().GetComponentInChildren<engine::UiText>(true);
    bonus.txtStarCount = &count;
    bonus.rewardAnimator = &reward;
    // LevelBonus looks up the cursor's animator and binds the claim button in OnCreate, so these
    // references must be set before that runs.
    bonus.cursorObject = &cursor;
    // Only the start of the flight is set here. FlyStars also needs starCounter and returns
    // without moving a star while that is empty.
    bonus.starsOrigin = &count.gameObject();
    for (int k = 0; k < kFlyingStars; ++k) {
        engine::GameObject& star =
            parts.Image("BonusFlyingStar", site.canvas, {0, 0}, {70, 70}, "icon_star", kWhite)
                .gameObject();
        // Hidden until a bonus is paid: FlyStars shows each star, and hides it again on landing.
        star.SetActive(false);
        bonus.flyingStars.push_back(&star);
    }
    return bonus;
}

void LevelBonusKit::Install(FeatureSite& site) {
    if (auto* bonus = site.host.GetComponentInChildren<LevelBonus>(true)) {
        bonus->_flow = site.flow;
        bonus->_wallet = site.scene.FindObjectOfType<Wallet>();
        // The meter still runs without a wallet, but a watched ad then adds no stars.
        if (!bonus->_wallet) Unwired("LevelBonusKit", "the wallet", "the bonus is not paid");
    } else {
        Unwired("LevelBonusKit", "its bonus meter", "BuildScreen was not run on this host");
    }
}

}  // namespace game
