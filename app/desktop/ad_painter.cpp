#include "app/desktop/ad_painter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/common/ad_stand_ins.h"
#include "app/common/replay_actions.h"
#include "app/desktop/icon_painter.h"
#include "engine/scene/scene.h"
#include "sdk/ads_mediation/local_ads_mediation.h"

namespace app {

namespace {

const engine::Color kBackdropTop{0.06f, 0.05f, 0.12f, 0.96f};
const engine::Color kBackdropBottom{0.1f, 0.06f, 0.18f, 0.98f};
const engine::Color kCardColour{1, 1, 1, 1};
const engine::Color kHeroTop{0.99f, 0.62f, 0.32f, 1};
const engine::Color kHeroBottom{0.93f, 0.32f, 0.5f, 1};
const engine::Color kInk{0.22f, 0.16f, 0.3f, 1};
const engine::Color kQuietInk{0.5f, 0.45f, 0.58f, 1};
const engine::Color kAction{0.3f, 0.72f, 0.98f, 1};
const engine::Color kRewardGreen{0.3f, 0.76f, 0.45f, 1};
const engine::Color kBannerTop{0.2f, 0.24f, 0.38f, 0.97f};
const engine::Color kBannerBottom{0.13f, 0.16f, 0.28f, 0.97f};
const engine::Color kBadge{1.0f, 0.8f, 0.2f, 1};
// A banner is the standard 50 points on a 960-point-high portrait screen.
constexpr float kBannerShare = 50.0f / 960.0f;
// In a 540 by 960 window both width limits give the same 300 pixels, so that shape is where one
// hands over to the other.
constexpr float kMrecWidthShare = 300.0f / 540.0f;
// On a wider window the MREC keeps its size against the height, as the game's screen does, so
// the game's frame around it fits it at every window shape.
constexpr float kMrecWidthOfHeight = 300.0f / 960.0f;
// Height for each unit of width, so the MREC keeps its shape whichever limit sets its width.
constexpr float kMrecAspect = 250.0f / 300.0f;

// Gives the box of a banner or MREC, centred across the window. A position not returned inside the
// switch ends up along the bottom edge. In a 540 by 960 window a centred MREC is 300 by 250 at x
// 120 and y 355.
Box ViewBox(sdk::AdViewPosition position, sdk::AdFormat format, int width, int height) {
    bool mrec = format == sdk::AdFormat::Mrec;
    float w = mrec ? AdPainter::MrecWidth(width, height) : float(width);
    float h = mrec ? w * kMrecAspect : AdPainter::BannerHeight(height);
    float x = (float(width) - w) / 2;
    switch (position) {
        case sdk::AdViewPosition::TopCenter:
            return {x, 0, w, h};
        case sdk::AdViewPosition::Centered:
            return {x, (float(height) - h) / 2, w, h};
        case sdk::AdViewPosition::BottomCenter:
            break;
    }
    return {x, float(height) - h, w, h};
}

// Rounds up, so a countdown shows 1 until no time at all is left: 4.2 gives "5" and 0.1 gives "1".
// Negative time counts as 0.
std::string Seconds(double seconds) {
    return std::to_string(int(std::ceil(std::max(0.0, seconds))));
}

// The unit is a 960th of the window's height, so margins, corners and text scale with the window.
// An MREC is a rounded card with a shadow, while a banner has square corners because its strip
// runs from edge to edge.
void PaintView(const sdk::AdViewOnScreen& view, const Box& box, ShapeBrush& brush, float unit) {
    SdlCanvas& canvas = brush.canvas();
    bool mrec = view.format == sdk::AdFormat::Mrec;
    std::string title = view.title.empty() ? "Sponsored" : view.title;
    if (mrec) {
        brush.Shadow(box, 14 * unit, 14 * unit, 5 * unit, 0.3f);
        brush.RoundedRect(box, 14 * unit, kBannerTop, kBannerBottom);
        canvas.FittedText(title, box.centre().x, box.centre().y, box.width * 0.85f,
                          box.height * 0.3f, int(26 * unit), engine::Color::White());
    } else {
        brush.RoundedRect(box, 0, kBannerTop, kBannerBottom);
        canvas.FittedText(title, box.centre().x, box.centre().y, box.width * 0.6f,
                          box.height * 0.7f, int(box.height * 0.4f), engine::Color::White());
    }
    // The small "AD" badge every ad carries.
    Box badge{box.x + 8 * unit, box.y + 6 * unit, 30 * unit, 17 * unit};
    brush.RoundedRect(badge, 4 * unit, kBadge);
    canvas.FittedText("AD", badge.centre().x, badge.centre().y, badge.width, badge.height,
                      int(13 * unit), kInk);
}

}  // namespace

// The smaller limit wins. A 480 by 960 window is held by its width and gives about 267, while a
// 1920 by 1080 one is held by its height and gives 337.5 instead of about 1067.
float AdPainter::MrecWidth(int width, int height) {
    return std::min(float(width) * kMrecWidthShare, float(height) * kMrecWidthOfHeight);
}

// Goes through ViewBox, so callers get the very box that is painted and that takes presses.
Box AdPainter::MrecBox(int width, int height) {
    return ViewBox(sdk::AdViewPosition::Centered, sdk::AdFormat::Mrec, width, height);
}

// Rounded to whole pixels, so a height of 1080 gives 56 and not 56.25. The painted strip and the
// lift of the bottom row both use this value and must go on sharing it, or a gap or an overlap
// appears between them.
float AdPainter::BannerHeight(int height) {
    return std::round(float(height) * kBannerShare);
}

// The side is bounded by both window dimensions, so the button stays moderate in a wide window. At
// 540 by 960 the side is 65 and the margin 26, which puts the box at x 449 and y 26.
Box AdPainter::CloseButton(int width, int height) {
    float side = std::round(std::min(float(width) * 0.12f, float(height) * 0.068f));
    float margin = side * 0.4f;
    return {float(width) - margin - side, margin, side, side};
}

Box AdPainter::AdCard(int width, int height) {
    float w = float(width) * 0.84f, h = std::min(float(height) * 0.56f, w * 1.35f);
    return {(float(width) - w) / 2, (float(height) - h) / 2, w, h};
}

void AdPainter::Paint(engine::Scene& scene, SdlCanvas& canvas, int width, int height) {
    auto standIn = AdStandIns::Mediation(scene);
    if (!standIn) return;
    ShapeBrush brush(canvas);
    float unit = float(height) / 960.0f;
    for (const auto& view : standIn->viewsOnScreen())
        PaintView(view, ViewBox(view.position, view.format, width, height), brush, unit);
    // Painted after the views, so the backdrop covers them. TakePress keeps the matching order by
    // asking for the overlay first.
    if (auto overlay = standIn->overlay()) PaintOverlay(*overlay, brush, width, height);
    canvas.Flush();
}

// Lays the card out from top to bottom: the picture fills the upper half, then y steps down from
// its lower edge by shares of the card's height for the title, the status and the line below it.
// The button is placed from the card's bottom edge instead, so changing a step above does not move
// it.
void AdPainter::PaintOverlay(const sdk::AdOverlay& overlay, ShapeBrush& brush, int width,
                             int height) {
    SdlCanvas& canvas = brush.canvas();
    IconPainter icons(brush);
    const float unit = float(height) / 960.0f;
    brush.RoundedRect({0, 0, float(width), float(height)}, 0, kBackdropTop, kBackdropBottom);
    Box card = AdCard(width, height);
    const float radius = 26 * unit;
    brush.Shadow(card, radius, 30 * unit, 12 * unit, 0.5f);
    brush.RoundedRect(card, radius, kCardColour);
    // The advertiser's picture: a warm gradient with a big play sign.
    Box hero{card.x, card.y, card.width, card.height * 0.5f};
    brush.RoundedRect(hero, radius, kHeroTop, kHeroBottom);
    // The picture's box has rounded corners at the bottom too. This square strip, as tall as the
    // radius, fills them in so that the picture meets the white half in a straight line.
    brush.RoundedRect({hero.x, hero.bottom() - radius, hero.width, radius}, 0,
                      Mix(kHeroTop, kHeroBottom, 0.97f));
    brush.Circle(hero.centre(), hero.height * 0.22f, engine::Color{1, 1, 1, 0.92f});
    icons.Draw("icon_play", hero.centre() + glm::vec2(hero.height * 0.02f, 0), hero.height * 0.22f,
               kHeroBottom);
    Box badge{card.x + 14 * unit, card.y + 14 * unit, 40 * unit, 22 * unit};
    brush.RoundedRect(badge, 5 * unit, kBadge);
    canvas.FittedText("AD", badge.centre().x, badge.centre().y, badge.width, badge.height,
                      int(16 * unit), kInk);

    const bool rewarded = overlay.format == sdk::AdFormat::Rewarded;
    const float cx = card.centre().x;
    float y = hero.bottom() + card.height * 0.09f;
    std::string title = overlay.title.empty() ? "Advertisement" : overlay.title;
    canvas.FittedText(title, cx, y, card.width * 0.86f, 44 * unit, int(32 * unit), kInk);
    y += card.height * 0.085f;
    std::string status;
    engine::Color statusColour = kQuietInk;
    // A rewarded ad's text follows the reward, while other ads' text follows whether they may be
    // closed. The close button looks at canClose in both cases, so the text and the button can
    // change at different moments.
    if (rewarded) {
        status = overlay.rewardEarned ? "Reward earned!"
                                      : "Reward in " + Seconds(overlay.rewardSecondsLeft) + " s";
        if (overlay.rewardEarned) statusColour = kRewardGreen;
    } else {
        status = overlay.canClose ? "Thanks for watching"
                                  : "You can close it in " +
                                        Seconds(overlay.secondsUntilClosable) + " s";
    }
    canvas.FittedText(status, cx, y, card.width * 0.86f, 34 * unit, int(24 * unit), statusColour);
    // Only a rewarded ad has this third line: a check mark once the reward is earned, and until
    // then the warning about closing early.
    if (rewarded && overlay.rewardEarned)
        icons.Draw("icon_check", {cx, y + card.height * 0.075f}, 34 * unit, kRewardGreen);
    else if (rewarded)
        canvas.FittedText("Closing now gives no reward", cx, y + card.height * 0.07f,
                          card.width * 0.86f, 26 * unit, int(17 * unit), kQuietInk);

    // The call to action: a press anywhere but the close button is a click on the ad.
    Box action{cx - card.width * 0.34f, card.bottom() - card.height * 0.19f, card.width * 0.68f,
               card.height * 0.13f};
    // The darker shape is drawn at full height and the face 10% shorter over it, so the strip left
    // showing at the bottom reads as the button's thickness.
    float lip = action.height * 0.1f;
    brush.RoundedRect(action, action.height / 2, Darker(kAction, 0.28f));
    Box face{action.x, action.y, action.width, action.height - lip};
    brush.RoundedRect(face, face.height / 2, Lighter(kAction, 0.16f), kAction);
    canvas.FittedText("LEARN MORE", face.centre().x, face.centre().y, face.width * 0.8f,
                      face.height * 0.8f, int(26 * unit), engine::Color::White(),
                      engine::Color{0, 0, 0, 0.25f}, 1.5f * unit);
    PaintCloseButton(overlay, brush, width, height);
}

// Uses the same box and the same canClose flag as TakePress, so the cross appears just when a
// press on it would close the ad.
void AdPainter::PaintCloseButton(const sdk::AdOverlay& overlay, ShapeBrush& brush, int width,
                                 int height) {
    IconPainter icons(brush);
    Box close = CloseButton(width, height);
    glm::vec2 c = close.centre();
    float r = close.width / 2;
    if (overlay.canClose) {
        brush.Shadow(close, r, 10, 3, 0.4f);
        brush.Circle(c, r, engine::Color{1, 1, 1, 0.95f});
        icons.Draw("icon_close", c, close.width * 0.55f, kInk);
        return;
    }
    // Not closable yet: a dim ring with the seconds left, which takes no press.
    brush.Circle(c, r, engine::Color{1, 1, 1, 0.12f});
    brush.canvas().FittedText(Seconds(overlay.secondsUntilClosable), c.x, c.y, close.width * 0.7f,
                              close.height * 0.7f, int(close.height * 0.45f),
                              engine::Color{1, 1, 1, 0.75f});
}

void AdPainter::MakeRoomForBanner(engine::Scene& scene, int height) {
    auto standIn = AdStandIns::Mediation(scene);
    float banner = 0;
    if (standIn)
        for (const auto& view : standIn->viewsOnScreen())
            if (view.format == sdk::AdFormat::Banner &&
                view.position == sdk::AdViewPosition::BottomCenter)
                banner = BannerHeight(height);
    bannerRoom_.Update(scene, banner);
}

// A full-screen ad is handled before the views, so a banner or MREC beneath it cannot be clicked
// through it.
bool AdPainter::TakePress(engine::Scene& scene, glm::vec2 window, int width, int height) {
    auto standIn = AdStandIns::Mediation(scene);
    if (!standIn) return false;
    if (auto overlay = standIn->overlay()) {
        auto& actions = scene.GetSystem<ReplayActions>();
        // A press on the button while the ad may not be closed fits neither branch: it neither
        // closes the ad nor counts as a click.
        if (overlay->canClose && CloseButton(width, height).Contains(window)) {
            actions.Note(ReplayActions::kClose);
            standIn->CloseAd();
        } else if (!CloseButton(width, height).Contains(window)) {
            actions.Note(ReplayActions::kClick);
            standIn->ClickAd();
        }
        // Reached for a press that did nothing as well, so the game under the ad does not receive
        // it.
        return true;
    }
    // Tests the boxes Paint uses, and the first view that contains the press takes it alone.
    for (const auto& view : standIn->viewsOnScreen()) {
        if (!ViewBox(view.position, view.format, width, height).Contains(window)) continue;
        if (view.format == sdk::AdFormat::Mrec) {
            scene.GetSystem<ReplayActions>().Note(ReplayActions::kClickMrec);
            standIn->ClickMrec();
        }
        else
            standIn->ClickBanner();
        return true;
    }
    return false;
}

}  // namespace app
