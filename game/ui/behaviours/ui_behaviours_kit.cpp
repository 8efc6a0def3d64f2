/*
 * Attaches the small behaviours to controls that already exist and builds the about card with the
 * control that opens it. BuildScreen skips the absent buttons and images, and the about card
 * depends on the start panel alone. The behaviours find their button or image on the object they
 * sit on, so each is added to that same object.
 */
#include "game/ui/behaviours/ui_behaviours_kit.h"

#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "game/flow/feature_site.h"
#include "game/shared/object_names.h"
#include "game/shared/screen_parts.h"
#include "game/ui/behaviours/close_ui.h"
#include "game/ui/behaviours/shine_ui_anim.h"
#include "game/ui/behaviours/ui_sprite_animator.h"
#include "game/ui/behaviours/url_button.h"

namespace game {

using namespace screen;

namespace {

constexpr glm::vec2 kAboutControlPlace{400, 600};
constexpr glm::vec2 kAboutCardSize{820, 560};

UiBehavioursKit::About BuildAbout(ScreenParts& parts, engine::GameObject& canvas,
                                  engine::GameObject& startPanel) {
    UiBehavioursKit::About about;
    engine::GameObject& panel = parts.CoveringPanel(ObjectNames::AboutPanel, canvas);
    // A tap anywhere on the card or around it closes it; the link takes its own presses.
    panel.AddComponent<engine::UiButton>();
    // CloseUI binds the button it finds on its own object, so the panel needs the button above as
    // well; here the panel is also the one it hides.
    panel.AddComponent<CloseUI>().closeOnClickPanel = &panel;
    engine::GameObject& card = parts.Card(panel, "ABOUT", kCardCentre, kAboutCardSize);
    parts.Label("AboutText", card, {0, 110}, "BEADS, A FUSE BEAD PUZZLE", 44, 720);
    engine::UiButton& privacy = parts.Button(ObjectNames::PrivacyLinkControl, card, {0, -40},
                                             {560, 130}, "PRIVACY POLICY", 48);
    privacy.gameObject().GetComponent<engine::UiImage>()->SetColor(kAction);
    privacy.gameObject().AddComponent<URLButton>().url = UiBehavioursKit::kPrivacyUrl;
    parts.Label("AboutHint", card, {0, -190}, "TAP ANYWHERE TO CLOSE", 34, 720).SetColor(kQuiet);

    engine::UiButton& open = parts.Button(ObjectNames::AboutControl, startPanel, kAboutControlPlace,
                                          {220, 90}, "ABOUT", 38);
    open.gameObject().GetComponent<engine::UiImage>()->SetColor(kQuiet);
    // The listener keeps an object reference and asks it at every click, so a reference that has
    // become empty makes the click do nothing.
    open.onClick().AddListener([shown = engine::ObjectRef(&panel)] {
        if (engine::GameObject* target = shown.Get()) target->SetActive(true);
    });
    about.panel = &panel;
    about.open = &open;
    about.privacy = &privacy;
    return about;
}

}  // namespace

std::vector<std::string> UiBehavioursKit::Frames(const std::string& stem, int count) {
    std::vector<std::string> frames;
    // Numbering starts at 0: stem "anim_coin" with count 3 gives anim_coin_0, anim_coin_1 and
    // anim_coin_2. A count of 0 gives an empty list.
    for (int k = 0; k < count; ++k) frames.push_back(stem + "_" + std::to_string(k));
    return frames;
}

void UiBehavioursKit::AddShine(engine::UiButton& button) {
    button.gameObject().AddComponent<ShineUIAnim>();
}

UISpriteAnimator& UiBehavioursKit::AddFrames(engine::UiImage& image,
                                             std::vector<std::string> frames, bool loop) {
    // The fields are filled in after the component is added. The animation looks at its picture
    // list only after its first wait, not at the moment it is started.
    auto& animator = image.gameObject().AddComponent<UISpriteAnimator>();
    animator.m_Image = &image;
    animator.m_SpriteArray = std::move(frames);
    // One wait per picture, so the 8 coin frames take about 0.64 seconds a round and the 6 gift
    // frames about 0.48.
    animator.m_Speed = kFrameTime;
    animator.loop = loop;
    return animator;
}

UiBehavioursKit::About UiBehavioursKit::BuildScreen(ScreenSite& site, const Targets& targets) {
    for (engine::UiButton* button : targets.shining)
        if (button) AddShine(*button);
    if (targets.gift) AddFrames(*targets.gift, Frames("anim_gift", kGiftFrames), true);
    if (targets.coin) AddFrames(*targets.coin, Frames("anim_coin", kCoinFrames), true);
    // The shine and the frames are already in place by now; only the card is left out, and the
    // caller gets an About whose three pointers are null.
    if (!targets.startPanel) return {};
    return BuildAbout(site.parts, site.canvas, *targets.startPanel);
}

}  // namespace game
