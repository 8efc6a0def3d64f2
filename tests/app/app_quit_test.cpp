// The app quits in the middle of a level: whatever frame it goes away in, the next launch
// restores a board that can be finished. The levels are the shipped catalogue's, played by the
// scripted player as `beads run` plays them; each launch keeps its store in memory, handed on to
// the next launch as the disk would.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/common/scripted_player.h"
#include "engine/io/settings.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/core/level_state_manager.h"
#include "game/board/level_catalogue_file.h"
#include "game/core/player_script.h"
#include "game/scene/game_scene.h"
#include "game/scene/board_builder.h"
#include "game/scene/game_scene_builder.h"

namespace {

using State = game::Enums::LevelState;

constexpr int kLevels = 12;
constexpr int kFramesWatched = 3 * 60;  // the first three seconds of play
constexpr double kFrame = 1.0 / 60.0;

// The shipped catalogue's first levels, read once for every launch.
const game::GameSceneConfig& ShippedCatalogue() {
    static const game::GameSceneConfig config = [] {
        game::GameSceneConfig shipped;
        shipped.levels = game::LevelCatalogueFile::Load(shipped.levelsDirectory,
                                                        game::BoardBuilder::kColourButtonCount);
        // The levels played here, in their places; the later ones would only slow each launch.
        if (shipped.levels->size() > kLevels) shipped.levels->resize(kLevels);
        return shipped;
    }();
    return config;
}

// The shipped settings, with pools sized for these boards rather than for the largest one, so
// that a launch stays quick; a pool that runs dry grows as in play.
const nlohmann::ordered_json& ShippedSettings() {
    static const nlohmann::ordered_json settings = [] {
        std::ifstream file(std::filesystem::path(BEADS_ASSET_DIR) / "config" / "game.json");
        nlohmann::ordered_json values = nlohmann::ordered_json::parse(file);
        for (const char* unused : {"BoxPin", "ConePin", "DiamondPin", "HearthPin", "StarPin"})
            values[std::string("pools.") + unused] = 4;
        values["pools.BackPin"] = 96;  // the largest of these boards has 90 pins
        values["pools.Pin"] = 96;
        return values;
    }();
    return settings;
}

// One launch of the game on the shipped assets, at a level index, with a stored level record
// when given; the scripted player at the pointer.
class Launch {
public:
    Launch(int level, const std::string& levelState) {
        scene_ = std::make_unique<engine::Scene>();
        scene_->input().SetScreenSize(540, 960);
        scene_->prefs().SetInt("Level", level);
        if (!levelState.empty()) scene_->prefs().SetString("LevelState", levelState);
        scene_->SetSettings(engine::Settings::FromJson(ShippedSettings()));
        game_ = game::GameSceneBuilder::Build(*scene_, ShippedCatalogue());
        scene_->Load();
        scene_->Frame(kFrame);
        // As the level list starts one: the same board build as PLAY's, without the start
        // screen's panels (the store opens over it at one level) to send away first.
        game_->gameManager()->StartLevel(level);
        player_ = std::make_unique<app::ScriptedPlayer>(*game_);
    }
    ~Launch() { scene_->SendAppQuit(); }

    game::GameScene& game() { return *game_; }
    engine::Scene& scene() { return *scene_; }
    State state() const { return game_->gameManager()->levelState.Value(); }

    void Step() {
        player_->BeforeFrame();
        scene_->Frame(kFrame);
    }
    bool StepUntil(const std::function<bool()>& done, double maxSeconds) {
        for (double waited = 0; waited < maxSeconds; waited += kFrame) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    bool PinFilled(int pin) {
        game::Level* level = game_->levelManager()->currentLevel();
        engine::GameObject* object = level->pinParent->children().at(static_cast<std::size_t>(pin));
        return !object->GetComponent<engine::Collider>()->enabled();
    }

private:
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<game::GameScene> game_;
    std::unique_ptr<app::ScriptedPlayer> player_;
};

// The records a quit would store at each frame of the first three seconds of the level's play,
// each once.
std::vector<std::string> RecordsOfTheFirstSeconds(int level) {
    Launch run(level, "");
    EXPECT_EQ(run.state(), State::start);
    std::vector<std::string> records;
    std::set<std::string> seen;
    game::LevelStateManager& save = *run.game().levelStateManager();
    for (int frame = 0; frame <= kFramesWatched; ++frame) {
        // What the app's quit does for the level in play.
        save.SaveLevelState();
        std::string record = run.scene().prefs().GetString("LevelState");
        if (seen.insert(record).second) records.push_back(record);
        run.Step();
    }
    return records;
}

TEST(AppQuit, AtAnyFrameOfTheFirstThreeSecondsItLeavesABoardThatCanBeFinished) {
    for (int level = 0; level < kLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        std::vector<std::string> records = RecordsOfTheFirstSeconds(level);
        ASSERT_GT(records.size(), 10u) << "beads were laid in those three seconds";
        for (std::size_t k = 0; k < records.size(); ++k) {
            SCOPED_TRACE(records[k]);
            Launch run(level, records[k]);
            ASSERT_EQ(run.state(), State::start);
            game::PlayerScript& player = *run.game().player();
            const int laid = player.currentIndex;
            // The next bead goes onto the first pin without one.
            ASSERT_TRUE(run.StepUntil([&] { return player.currentIndex > laid; }, 5));
            EXPECT_TRUE(run.PinFilled(laid)) << "pin " << laid << " was stepped over";
            if (k + 1 < records.size()) continue;
            // The last record of the level is played to the end of its bead stage.
            ASSERT_TRUE(run.StepUntil([&] { return run.state() != State::start; }, 120));
            game::Level& board = *run.game().levelManager()->currentLevel();
            EXPECT_EQ(player.currentIndex, board.totalPins());
            for (int pin = 0; pin < board.totalPins(); ++pin)
                EXPECT_TRUE(run.PinFilled(pin)) << "pin " << pin;
        }
    }
}

}  // namespace
