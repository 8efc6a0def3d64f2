/*
 * Builds the retry button and later hands it to the component that listens to it. The two steps
 * run in that order, since the install step takes a reference to the finished button.
 */
#include "game/services/connectivity/connectivity_kit.h"

#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/flow/feature_site.h"
#include "game/services/connection_checker.h"
#include "game/shared/object_names.h"
#include "game/shared/screen_parts.h"

namespace game {

engine::UiButton& ConnectivityKit::BuildScreen(ScreenSite& site) {
    // At the panel's right end, white on its red.
    engine::UiButton& retry = site.parts.Button(ObjectNames::RetryConnectionControl, site.canvas,
                                                {345, 0}, {230, 92}, "RETRY", 44);
    // The face takes the white and the label the red, so the button stands out from the panel.
    retry.gameObject().GetComponent<engine::UiImage>()->SetColor(screen::kWhite);
    // The label's text sits on a child object; children without a text are passed over.
    for (engine::GameObject* label : retry.gameObject().children())
        if (auto* text = label->GetComponent<engine::UiText>()) text->SetColor(screen::kWrong);
    return retry;
}

ConnectionChecker& ConnectivityKit::Install(FeatureSite& site,
                                            engine::ComponentRef<engine::UiButton> retry) {
    auto& checker =
        site.scene.CreateObject("ConnectionChecker").AddComponent<ConnectionChecker>();
    // Must be set before the checker's OnStart, which binds the click through it.
    checker.checkConnection = std::move(retry);
    return checker;
}

}  // namespace game
