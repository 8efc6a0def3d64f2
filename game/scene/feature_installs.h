#pragma once
// The feature kits of the game, one install line each: their screen pieces, built in the
// panels' place while the main screen is built, and their install steps, run once the flow is
// there. A new kit is one folder and its lines here.

namespace engine {
class Scene;
}

namespace game {

struct FeatureSite;
class GameScene;
struct ScreenSite;
class UiManager;

class FeatureInstalls {
public:
    static void BuildScreens(ScreenSite& site, UiManager& ui);
    // The pieces that belong to the start screen, built right after it.
    static void BuildStartScreenPieces(ScreenSite& site, UiManager& ui);
    // The pieces on the no-network panel, built with it (the site's canvas is the panel).
    static void BuildNoNetworkPieces(ScreenSite& site, UiManager& ui);
    static void Install(FeatureSite& site, GameScene& built);
    // Once the levels are built: where the player's own pictures begin.
    static void PictureLevelsBuilt(engine::Scene& scene, int firstPictureLevel);
};

}  // namespace game
