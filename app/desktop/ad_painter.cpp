#include "app/desktop/ad_painter.h"

#include <cmath>
#include <string>

#include "engine/scene/scene.h"
#include "sdk/ads_mediation/local_ads_mediation_driver.h"

namespace app {

namespace {

struct Box {
    float x, y, width, height;
    bool Contains(glm::vec2 p) const {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
};

Box CloseButton(int width) {
    return {float(width) - 84, 24, 60, 60};
}

Box ViewBox(sdk::AdViewPosition position, sdk::AdFormat format, int width, int height) {
    bool mrec = format == sdk::AdFormat::Mrec;
    float w = mrec ? 300 : float(width), h = mrec ? 250 : 50;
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

std::shared_ptr<sdk::LocalAdsMediation> StandIn(engine::Scene& scene) {
    auto driven = scene.GetSystem<sdk::LocalAdsMediationDriver>().driven();
    return driven.empty() ? nullptr : driven.front();
}

std::string Seconds(double seconds) {
    return std::to_string(int(std::ceil(seconds)));
}

}  // namespace

void AdPainter::Paint(engine::Scene& scene, SdlCanvas& canvas, int width, int height) {
    auto standIn = StandIn(scene);
    if (!standIn) return;
    for (const auto& view : standIn->viewsOnScreen()) {
        Box box = ViewBox(view.position, view.format, width, height);
        canvas.FillRect(box.x, box.y, box.width, box.height, {0.16f, 0.2f, 0.3f, 0.92f});
        canvas.Text(view.title.empty() ? "Ad" : view.title, box.x + box.width / 2,
                    box.y + box.height / 2, 18, engine::Color::White());
    }
    auto overlay = standIn->overlay();
    if (!overlay) return;
    canvas.FillRect(0, 0, float(width), float(height), {0.08f, 0.09f, 0.14f, 0.94f});
    float cx = float(width) / 2, cy = float(height) / 2;
    canvas.FillRoundedRect(40, cy - 180, float(width) - 80, 360, 24, {0.98f, 0.82f, 0.3f, 1});
    canvas.Text(overlay->title.empty() ? "Advertisement" : overlay->title, cx, cy - 60, 34,
                {0.15f, 0.12f, 0.2f, 1});
    std::string status;
    if (overlay->format == sdk::AdFormat::Rewarded)
        status = overlay->rewardEarned ? "Reward earned!"
                                       : "Reward in " + Seconds(overlay->rewardSecondsLeft) + " s";
    else if (!overlay->canClose)
        status = "Close in " + Seconds(overlay->secondsUntilClosable) + " s";
    canvas.Text(status, cx, cy + 40, 26, {0.15f, 0.12f, 0.2f, 1});
    if (overlay->canClose) {
        Box close = CloseButton(width);
        canvas.FillCircle(close.x + close.width / 2, close.y + close.height / 2, close.width / 2,
                          {1, 1, 1, 0.9f});
        canvas.Text("X", close.x + close.width / 2, close.y + close.height / 2, 28,
                    {0.1f, 0.1f, 0.1f, 1});
    }
}

bool AdPainter::TakePress(engine::Scene& scene, glm::vec2 window, int width, int height) {
    auto standIn = StandIn(scene);
    if (!standIn) return false;
    if (auto overlay = standIn->overlay()) {
        if (overlay->canClose && CloseButton(width).Contains(window))
            standIn->CloseAd();
        else
            standIn->ClickAd();
        return true;
    }
    for (const auto& view : standIn->viewsOnScreen()) {
        if (!ViewBox(view.position, view.format, width, height).Contains(window)) continue;
        if (view.format == sdk::AdFormat::Mrec)
            standIn->ClickMrec();
        else
            standIn->ClickBanner();
        return true;
    }
    return false;
}

}  // namespace app
