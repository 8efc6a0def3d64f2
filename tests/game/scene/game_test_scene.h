#pragma once
// The real game scene for tests: built by GameSceneBuilder on levels made in memory, a config
// given as JSON, and preferences kept in memory or in a file (so that a relaunch can read what
// the last run saved). Time moves only with the frames the test runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/present/color.h"
#include "engine/scene/scene.h"
#include "engine/storage/json.h"
#include "game/ads/empty_ads.h"
#include "game/scene/game_scene.h"
#include "game/board/level_catalogue_file.h"
#include "support/test_support.h"

namespace engine {
class UiButton;
}  // namespace engine

namespace testing_support {

namespace colours {
constexpr game::Rgba8 Red{255, 0, 0, 255};
constexpr game::Rgba8 Green{0, 255, 0, 255};
constexpr game::Rgba8 Blue{0, 0, 255, 255};
constexpr game::Rgba8 White{255, 255, 255, 255};
constexpr game::Rgba8 Black{0, 0, 0, 255};
constexpr game::Rgba8 Yellow{255, 255, 0, 255};
constexpr game::Rgba8 Cyan{0, 255, 255, 255};
constexpr game::Rgba8 Magenta{255, 0, 255, 255};
constexpr game::Rgba8 Orange{255, 128, 0, 255};
}  // namespace colours

// Pixels in reading order: the top row first, each row left to right.
game::LevelImage Picture(int width, int height, const std::vector<game::Rgba8>& topRowFirst);
game::LevelImage FilledPicture(int width, int height, game::Rgba8 colour);
game::CatalogueLevel MakeLevel(std::string name, game::LevelImage picture);
// count levels named "Level_0", "Level_1", ..., each a 2 x 1 picture.
std::vector<game::CatalogueLevel> NumberedLevels(int count);
engine::Color ColorOf(game::Rgba8 pixel);

// Put on the dispenser: the pins its trigger meets, in order.
struct PinContacts : engine::Component {
    std::vector<engine::GameObject*> met;
    void OnTriggerEnter(engine::Collider& other) override;
};

// An ad library whose interstitials are always ready and stay on screen until the test closes
// them through the ad manager; it has no rewarded or MREC ads.
class ScriptedAds : public game::EmptyAds {
public:
    using EmptyAds::EmptyAds;
    int interstitialsShown = 0;

    void ShowInterstitial() override { ++interstitialsShown; }
    bool IsMrecReady() const override { return false; }
    bool IsRewardedReady() const override { return false; }
};

struct GameTestOptions {
    std::vector<game::CatalogueLevel> levels;
    // Config keys over the test defaults (small pools).
    engine::Json settings = engine::Json::object();
    // Empty: the preferences live in memory.
    std::filesystem::path prefsFile;
    // The screen the scene starts on, in pixels (0: the input's default).
    int screenWidth = 0, screenHeight = 0;
};

class GameTestScene {
public:
    explicit GameTestScene(GameTestOptions options);
    ~GameTestScene();

    engine::Scene& scene() { return *scene_; }
    game::GameScene& game() { return *game_; }
    engine::PrefsStore& prefs() { return scene_->prefs(); }

    // The app quits (the store is saved) and starts again on the same preferences file.
    void Relaunch();

    void Frames(int count, double dt = 1.0 / 60.0);
    // Puts the pointer down on the colour button and keeps it held.
    void PressButton(int index);
    void ReleasePointer();
    // A press and a release on the button's centre, a frame each.
    void Tap(const engine::ComponentRef<engine::UiButton>& button);

    // Puts ScriptedAds in place of the scene's ad library, ready to show.
    ScriptedAds& UseScriptedAds();
    // The interstitial on screen closes; its completion runs in the next frame.
    void CloseInterstitial();

private:
    void Launch();
    void Quit();

    GameTestOptions options_;
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<game::GameScene> game_;
};

// A test on the real game scene: the debug log is captured, small catalogues are at hand.
struct GameTest : ::testing::Test {
    std::shared_ptr<engine::LogCapture> log = engine::LogCapture::Install();
    void TearDown() override { log->Uninstall(); }

    // count numbered levels (see NumberedLevels).
    static GameTestOptions Levels(int count);
    // A catalogue of one level, "Level_Test", with this picture.
    static GameTestOptions OneLevel(game::LevelImage picture);
    // count numbered levels whose preferences live in a file of the test's own folder, so a
    // relaunch reads what the last run saved.
    GameTestOptions SavedLevels(int count);

    TempDir dataFolder;
};

// The game scene of three levels with its main screen, for the panels' tests.
struct GameScreenTest : GameTest {
    GameTestScene test{Levels(3)};
    game::UiManager& ui = *test.game().uiManager();
    game::GameManager& manager = *test.game().gameManager();
    game::LevelManager& levels = *test.game().levelManager();

    static bool Shown(const engine::ObjectRef& object) { return object->activeInHierarchy(); }
    void Tap(const engine::ComponentRef<engine::UiButton>& button) { test.Tap(button); }
};

}  // namespace testing_support
