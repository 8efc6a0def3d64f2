#pragma once
// Builds the whole game scene from the level catalogue and the config (scene.settings()):
// the managers, the board props (BoardBuilder), the pools (BoardPools) and one level object per
// catalogue entry. The front-ends and the tests build it the same way:
//
//   engine::Scene scene;                 // with its prefs and settings handed in first
//   auto game = game::GameSceneBuilder::Build(scene, {});
//   scene.Load();                         // every component comes to life
//   game->gameManager()->StartGame();
//
// A catalogue level the board cannot take (no pixels, or more colours than colour buttons) is
// left out with an error line; the others are played.

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "game/scene/game_scene.h"
#include "game/scene/game_tuning.h"
#include "game/board/level_catalogue_file.h"

namespace engine {
class Scene;
}

namespace game {

struct GameSceneConfig {
    // The folder of catalogue.json and the level pictures.
    std::filesystem::path levelsDirectory = std::filesystem::path(BEADS_ASSET_DIR) / "levels";
    // Levels given directly (tests, tools); when set the folder is not read.
    std::optional<std::vector<CatalogueLevel>> levels;
};

class BoardGeometry;
class HealthHearts;
class StartBoard;

class GameSceneBuilder {
public:
    static std::unique_ptr<GameScene> Build(engine::Scene& scene, const GameSceneConfig& config);

private:
    GameSceneBuilder(engine::Scene& scene, const GameSceneConfig& config);

    void BuildManagers();
    void BuildEconomy();
    void BuildAdsAndAnalytics();
    void BuildServices();
    void BuildLevels(engine::GameObject* colourButtonsRoot, engine::GameObject* backPinObject);
    std::vector<CatalogueLevel> LoadCatalogue() const;
    // The levels made of the player's own pictures, in the data folder.
    std::vector<CatalogueLevel> LoadPictureLevels() const;
    static bool Playable(const CatalogueLevel& level, int colourButtons);
    void BuildLevel(const CatalogueLevel& level, engine::GameObject& root);
    void BuildPegboard(const LevelImage& picture, engine::GameObject& level);
    // A plate ("Pegboard") under parent, fitted to the board.
    engine::GameObject& MakePlate(engine::GameObject& parent, const BoardGeometry& board);
    // The board shown under the start panel before a level is started (hidden until then).
    StartBoard& BuildStartBoard(engine::GameObject& levelsRoot);
    // Hands every manager and board component the collaborators it calls.
    void WireCollaborators();

    engine::Scene& scene_;
    const GameSceneConfig& config_;
    GameTuning tuning_;
    engine::ComponentRef<HealthHearts> healthHearts_;
    engine::ObjectRef featureHost_;
    std::unique_ptr<GameScene> built_;
};

}  // namespace game
