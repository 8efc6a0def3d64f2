#include "game/ui/guides/guides_kit.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/present/sprite_renderer.h"
#include "engine/pool/object_pool.h"
#include "engine/present/canvas_scaler.h"
#include "engine/present/particle_effect.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/flow/feature_site.h"
#include "game/flow/wiring.h"
#include "game/shared/layers.h"
#include "game/shared/object_names.h"
#include "game/shared/screen_layout.h"
#include "game/shared/screen_parts.h"
#include "game/shared/tags.h"
#include "game/ui/guides/arrow.h"
#include "game/ui/guides/auto_play.h"
#include "game/ui/guides/guide_cone.h"
#include "game/ui/guides/mouse_follow.h"
#include "game/ui/guides/paint_btns.h"
#include "game/ui/guides/return_object_to_pool.h"
#include "game/ui/guides/tutorial.h"

namespace game {

using namespace screen;

namespace {

// The hint stands in the bottom row, under the colour buttons its hand points at, to the right
// of the row's round controls (the store and the rate-us control at its left).
const glm::vec2 kHintAt{700, kHeight * ScreenLayout::FromBottom(ScreenLayout::kBottomRowCentre)};
constexpr glm::vec2 kHintSize{720, 110};
constexpr const char* kFingerCanvas = "FingerCanvas";
constexpr int kFingerCanvasOrder = 100;
constexpr float kFollowerSide = 170;
const engine::Color kFollowerColour{1, 1, 1, 0.35f};
// The developer panel: a small card at the left, under the heads-up display.
const glm::vec2 kAutoPlayAt{150, kHeight * ScreenLayout::FromBottom(0.25f)};

constexpr const char* kArrowName = "TutorialArrow";
// The arrow's centre, in button sides above the button's centre.
constexpr float kArrowAboveButton = 1.1f;

void LetPressesThrough(engine::UiImage& image) {
    image.SetRaycastTarget(false);
}

}  // namespace

void GuidesKit::BuildScreen(ScreenSite& site) {
    site.host.AddComponent<AutoPlay>();
    if (site.canvas.scene().settings().GetBool(kDeveloperPanelSetting, false))
        BuildAutoPlayPanel(site);
    BuildFingerFollower(site);
}

Tutorial& GuidesKit::BuildHint(ScreenSite& site) {
    auto& tutorial = site.host.AddComponent<Tutorial>();
    ScreenParts& parts = site.parts;
    engine::UiImage& pill =
        parts.Image(ObjectNames::TutorialHint, site.canvas, kHintAt, kHintSize, "pill", kPill);
    LetPressesThrough(pill);
    engine::GameObject& hint = pill.gameObject();
    LetPressesThrough(
        parts.Image("TutorialHand", hint, {-290, 12}, {110, 110}, "icon_hand", kWhite));
    parts.Label("TutorialText", hint, {50, 0}, Tutorial::kHintText, 40, 580).SetColor(kInk);
    hint.SetActive(false);
    tutorial.hint = &hint;
    return tutorial;
}

void GuidesKit::BuildFingerFollower(ScreenSite& site) {
    // A canvas of its own, over every other, scaled as the screen's is.
    engine::GameObject& root = site.parts.scene().CreateObject(kFingerCanvas);
    auto& scaler = root.AddComponent<engine::CanvasScaler>(glm::vec2(kWidth, kHeight), 1.0f);
    scaler.SetSortingOrder(kFingerCanvasOrder);
    engine::UiImage& spot =
        site.parts.Image(ObjectNames::FingerFollower, root, kCentre,
                         {kFollowerSide, kFollowerSide}, "circle", kFollowerColour);
    LetPressesThrough(spot);
    spot.SetEnabled(false);
    spot.gameObject().AddComponent<MouseFollow>().image = &spot;
}

void GuidesKit::BuildAutoPlayPanel(ScreenSite& site) {
    ScreenParts& parts = site.parts;
    auto* autoPlay = site.host.GetComponent<AutoPlay>();
    engine::UiImage& card = parts.Image(ObjectNames::AutoPlayPanel, site.canvas, kAutoPlayAt,
                                        {240, 220}, "card", kWhite);
    engine::GameObject& panel = card.gameObject();
    engine::UiText& remaining =
        parts.Label(ObjectNames::AutoPlayRemaining, panel, {0, 50}, "30.0", 48, 200);
    remaining.SetColor(kInk);
    engine::UiButton& play =
        parts.Button(ObjectNames::AutoPlayControl, panel, {0, -45}, {190, 90}, "AUTO", 44);
    autoPlay->txtRemaining = &remaining;
    autoPlay->btnAutoPlay = &play;
}

void GuidesKit::Install(FeatureSite& site, const Board& board) {
    auto* tutorial = site.host.GetComponent<Tutorial>();
    auto* autoPlay = site.host.GetComponent<AutoPlay>();
    if (!tutorial || !autoPlay) {
        Unwired("GuidesKit", "its hint", "BuildScreen was not run on this host");
        return;
    }
    tutorial->_flow = site.flow;
    autoPlay->switchOnAutoMove = board.switchOnAutoMove;
    if (engine::GameObject* cone = board.cone) {
        auto& trigger = cone->AddComponent<engine::SphereCollider>();
        trigger.SetRadius(kConeTriggerRadius);
        trigger.SetIsTrigger(true);
        // Presses on the board find the pin under the cone, never the cone.
        cone->SetLayer(Layers::IgnoreRaycastNumber);
        cone->AddComponent<GuideCone>()._flow = site.flow;
    } else {
        Unwired("GuidesKit", "the guide cone", "no pin is lit");
    }
    DefinePressBurstPool(site);
    for (engine::GameObject* button : board.colourButtons) {
        if (!button) continue;
        button->AddComponent<PaintBtns>().pressEffectPool = ObjectNames::PressBurstPool;
        tutorial->arrows.push_back(&BuildArrow(site, *button));
    }
}

engine::GameObject& GuidesKit::BuildArrow(FeatureSite& site, engine::GameObject& button) {
    // In the button's own space: one button's side wide, just above it toward the board, so a
    // bead flying from the button passes through it.
    const auto* face = button.GetComponent<engine::BoxCollider>();
    const float side = face ? face->size().x : 1.0f;
    // No taller than the button and clear of its edge, so a press near the edge meets the
    // button, whatever a ray looks for.
    const float height = face ? face->size().y : 0.1f;
    engine::GameObject& arrow = site.scene.CreateObject(kArrowName, &button);
    arrow.SetTag(Tags::Arrow);
    // Presses find the button or the board under it, never the arrow.
    arrow.SetLayer(Layers::IgnoreRaycastNumber);
    arrow.transform().SetLocalPosition({0, 0, side * kArrowAboveButton});
    arrow.AddComponent<engine::SpriteRenderer>(Arrow::kSprite, glm::vec2(side * 0.6f, side * 0.6f));
    auto& trigger = arrow.AddComponent<engine::BoxCollider>();
    trigger.SetSize({side, height, side * 0.8f});
    trigger.SetIsTrigger(true);
    arrow.AddComponent<Arrow>();
    arrow.SetActive(false);
    return arrow;
}

void GuidesKit::DefinePressBurstPool(FeatureSite& site) {
    auto& pools = site.scene.GetSystem<engine::ObjectPool>();
    if (pools.Has(ObjectNames::PressBurstPool)) return;
    engine::PoolDefinition definition;
    definition.name = ObjectNames::PressBurstPool;
    definition.size = kPressBurstPoolSize;
    definition.build = [](engine::Scene& scene, engine::GameObject& parent) -> engine::GameObject& {
        engine::GameObject& burst = scene.CreateObject(ObjectNames::PressBurstPool, &parent);
        auto& effect = burst.AddComponent<engine::ParticleEffect>(kPressBurstSeconds);
        effect.SetPlayOnEnable(true);
        burst.AddComponent<ReturnObjectToPool>().returnAfterSec = kPressBurstReturnSeconds;
        return burst;
    };
    pools.Define(std::move(definition));
}

}  // namespace game
