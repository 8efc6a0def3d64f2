/*
 * Runs the game scene for tests from launch to quit and drives it frame by frame. Launch merges
 * the settings, builds and loads the scene and runs one frame; Quit sends the quit, saves the
 * preferences and drops both objects. Relaunch does one after the other with the same options_, so
 * saved values reach the next run through the preferences file. Tap runs the frames its press and
 * release need, while PressButton and ReleasePointer leave that to the test.
 */
#include "game/scene/game_test_scene.h"

#include "engine/io/settings.h"
#include "engine/present/rect_transform.h"
#include "engine/present/ui_button.h"
#include "game/ads/ad_manager.h"
#include "game/shared/tags.h"
#include "game/scene/game_scene_builder.h"

namespace testing_support {

game::LevelImage Picture(int width, int height, const std::vector<game::Rgba8>& topRowFirst) {
    return game::LevelImage::FromTopRowFirst(width, height, topRowFirst);
}

game::LevelImage FilledPicture(int width, int height, game::Rgba8 colour) {
    return Picture(width, height, std::vector<game::Rgba8>(width * height, colour));
}

game::CatalogueLevel MakeLevel(std::string name, game::LevelImage picture) {
    game::CatalogueLevel level;
    level.name = std::move(name);
    // Read from level.name because the name parameter has just been moved from; "Level_0" gives
    // "Level_0.png".
    level.image = level.name + ".png";
    level.picture = std::move(picture);
    return level;
}

std::vector<game::CatalogueLevel> NumberedLevels(int count) {
    std::vector<game::CatalogueLevel> levels;
    for (int i = 0; i < count; ++i)
        levels.push_back(
            MakeLevel("Level_" + std::to_string(i), Picture(2, 1, {colours::Red, colours::Blue})));
    return levels;
}

engine::Color ColorOf(game::Rgba8 pixel) {
    return engine::Color::FromBytes(pixel.r, pixel.g, pixel.b, pixel.a);
}

void PinContacts::OnTriggerEnter(engine::Collider& other) {
    // A pin that enters twice is listed twice, and the pointers own nothing, so they are good only
    // while the pins exist.
    if (other.gameObject().CompareTag(game::Tags::Pin)) met.push_back(&other.gameObject());
}

GameTestScene::GameTestScene(GameTestOptions options) : options_(std::move(options)) {
    Launch();
}

GameTestScene::~GameTestScene() {
    Quit();
}

void GameTestScene::Launch() {
    engine::Json settings = {{"pools.BackPin", 32},   {"pools.BoxPin", 4},    {"pools.ConePin", 4},
                             {"pools.DiamondPin", 4}, {"pools.HearthPin", 4}, {"pools.Pin", 32},
                             {"pools.StarPin", 4}};
    // The test's keys are written last and win: "pools.Pin" set to 8 replaces 32, while the other
    // six pools keep their sizes.
    for (const auto& [key, value] : options_.settings.items()) settings[key] = value;

    scene_ = std::make_unique<engine::Scene>();
    // Preferences, settings and screen size go in before Build and Load, so that the start steps
    // already read the test's values.
    if (!options_.prefsFile.empty()) scene_->SetPrefs(engine::PrefsStore::Open(options_.prefsFile));
    scene_->SetSettings(engine::Settings::FromJson(settings));
    // Both sides must be positive; a width given without a height leaves the input's default.
    if (options_.screenWidth > 0 && options_.screenHeight > 0)
        scene_->input().SetScreenSize(options_.screenWidth, options_.screenHeight);
    game::GameSceneConfig config;
    config.levels = options_.levels;
    game_ = game::GameSceneBuilder::Build(*scene_, config);
    scene_->Load();
    // The first frame runs every start step, as it does before the player can touch anything.
    scene_->Frame(1.0 / 60.0);
}

void GameTestScene::Quit() {
    if (!scene_) return;
    // The quit is sent before the save, so that preferences written while handling it are stored
    // too.
    scene_->SendAppQuit();
    scene_->prefs().Save();
    // The game goes before the scene it was built on.
    game_.reset();
    scene_.reset();
}

void GameTestScene::Relaunch() {
    Quit();
    Launch();
}

void GameTestScene::Frames(int count, double dt) {
    for (int i = 0; i < count; ++i) scene_->Frame(dt);
}

void GameTestScene::Tap(const engine::ComponentRef<engine::UiButton>& button) {
    // Worked out once, so the release lands where the press did even if the button moves in
    // between.
    glm::vec2 centre =
        button->gameObject().GetComponent<engine::RectTransform>()->screenRect().center();
    scene_->input().PressPointer(centre);
    Frames(1);
    scene_->input().ReleasePointer(centre);
    Frames(1);
}

void GameTestScene::PressButton(int index) {
    scene_->input().PressPointer(game_->ScreenPointOfButton(index));
}

void GameTestScene::ReleasePointer() {
    scene_->input().ReleasePointer(scene_->input().mousePosition());
}

ScriptedAds& GameTestScene::UseScriptedAds() {
    game::AdManager& ads = *game_->adManager();
    auto library = std::make_unique<ScriptedAds>(ads);
    // Taken before the move, which hands over the pointer and leaves the object where it is; the
    // reference holds as long as the manager keeps this library.
    ScriptedAds& scripted = *library;
    ads.adLibrary = std::move(library);
    ads.adLibraryReady = true;
    return scripted;
}

void GameTestScene::CloseInterstitial() {
    game::AdManager& ads = *game_->adManager();
    // ScriptedAds only counts its shows, so both callbacks are sent by hand, shown before closed.
    ads.OnInterstatialAdShown();
    ads.OnInterstatialAdClosed();
    Frames(1);
}

GameTestOptions GameTest::Levels(int count) {
    GameTestOptions options;
    options.levels = NumberedLevels(count);
    return options;
}

GameTestOptions GameTest::SavedLevels(int count) {
    GameTestOptions options = Levels(count);
    options.prefsFile = dataFolder / "prefs.db";
    return options;
}

GameTestOptions GameTest::OneLevel(game::LevelImage picture) {
    GameTestOptions options;
    options.levels.push_back(MakeLevel("Level_Test", std::move(picture)));
    return options;
}

}  // namespace testing_support
