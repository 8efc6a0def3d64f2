/*
 * Builds the chest's objects under one root and stores references to them in the controller added
 * to that root. The root stays active while the button, the bonus and the stars start hidden, for
 * the controller to switch on. BuildScreen must run before Install, which looks the controller up
 * in the scene and gives it the wallet.
 */
#include "game/economy/chest/flying_chest_kit.h"

#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "game/economy/chest/flying_chest.h"
#include "engine/scene/scene.h"
#include "game/flow/feature_site.h"
#include "game/flow/wiring.h"
#include "game/shared/object_names.h"
#include "game/shared/screen_parts.h"

namespace game {

using namespace screen;

namespace {

constexpr int kFlyingStars = 6;

}  // namespace

FlyingChest& FlyingChestKit::BuildScreen(ScreenSite& site) {
    ScreenParts& parts = site.parts;
    engine::GameObject& root =
        parts.Element(ObjectNames::FlyingChest, site.canvas, kCentre, {200, 170});
    auto& chest = root.AddComponent<FlyingChest>();
    engine::UiButton& button = parts.RoundButton(ObjectNames::FlyingChestControl, root, {0, 0},
                                                 190, "icon_chest", kWhite);
    button.gameObject().SetActive(false);
    // The button's object serves both as the visible chest and as its tap target, so hiding it
    // also stops taps.
    chest.chest = &button.gameObject();
    chest.btnChest = &button;

    engine::GameObject& bonus = parts.Element("Bonus", root, {0, 0}, {240, 240});
    chest.burstStar =
        &parts.Image("BurstStar", bonus, {0, 0}, {240, 240}, "icon_star", kStarGold).gameObject();
    engine::UiText& amount = parts.Label("Amount", bonus, {0, -150}, "", 72, 300);
    amount.SetColor(kAction);
    bonus.SetActive(false);
    chest.bonus = &bonus;
    chest.txtBonus = &amount;

    for (int k = 0; k < kFlyingStars; ++k) {
        // The stars hang on the root, not on the bonus, and their order in the list sets their
        // launch delay.
        engine::GameObject& star =
            parts.Image("FlyingStar", root, {0, 0}, {70, 70}, "icon_star", kWhite).gameObject();
        star.SetActive(false);
        chest.stars.emplace_back(&star);
    }
    return chest;
}

void FlyingChestKit::Install(FeatureSite& site) {
    if (auto* chest = site.scene.FindObjectOfType<FlyingChest>())
        chest->_wallet = site.wallet;
    else
        Unwired("FlyingChestKit", "its chest", "BuildScreen was not run in this scene");
}

}  // namespace game
