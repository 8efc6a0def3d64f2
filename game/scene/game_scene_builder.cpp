/*
 * Assembles the game's objects in one pass: board, pool definitions, managers, levels, and last
 * the links between them. The steps share one GameScene, built_, which they fill and read as they
 * go, so their order matters: the managers need pieces of the board and the screen, the levels
 * need the colour buttons and the level manager, and the wiring needs them all. Levels come from
 * the catalogue and from the player's own pictures, and both must pass the same check before an
 * object is made for them. The finished GameScene is handed over to the caller.
 */
#include "game/scene/game_scene_builder.h"

#include "engine/log/log.h"
#include "engine/present/mesh.h"
#include "engine/present/mesh_filter.h"
#include "engine/present/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/ads/ad_manager.h"
#include "game/ads/ad_settings.h"
#include "game/ads/audio/odeo_ads.h"
#include "game/ads/remote/ga_ab_manager.h"
#include "game/analytics/log_manager.h"
#include "game/core/board_framing.h"
#include "game/core/dispenser_follower.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/core/level_state_manager.h"
#include "game/core/pipe_manager.h"
#include "game/core/player_script.h"
#include "game/core/start_board.h"
#include "game/economy/economy.h"
#include "game/economy/reward_manager.h"
#include "game/scene/board_builder.h"
#include "game/flow/feature_site.h"
#include "game/scene/board_pools.h"
#include "game/scene/feature_installs.h"
#include "game/board/board_geometry.h"
#include "game/board/level_path_builder.h"
#include "game/board/imported_levels.h"
#include "game/scene/screen_builder.h"
#include "game/services/connection_checker.h"
#include "game/ui/combo_ui.h"
#include "game/ui/health_hearts.h"
#include "game/ui/ui_manager.h"
#include "game/shared/object_names.h"

namespace game {

// The builder is a local that holds config by reference, so a temporary such as {} will do: it
// lives until the call returns.
std::unique_ptr<GameScene> GameSceneBuilder::Build(engine::Scene& scene,
                                                   const GameSceneConfig& config) {
    GameSceneBuilder builder(scene, config);
    BoardBuilder board(scene, *builder.built_, builder.tuning_);
    // The board comes first: BuildManagers copies the finger and the guide cone out of built_, and
    // BuildLevels counts colourButtons_ to decide which levels fit.
    board.Build();
    BoardPools::Define(scene, builder.tuning_);
    builder.BuildManagers();
    builder.BuildLevels(board.colourButtonsRoot(), board.backPinObject());
    builder.WireCollaborators();

    GameScene& built = *builder.built_;
    GameManager& game = *built.gameManager();
    // Set here and not in WireCollaborators, because the BoardBuilder that knows the particle is a
    // local of this function.
    game.LevelCompleteParticle = board.levelCompleteParticle();
    built.player()->ironObject = built.iron();
    // built_ is a member, so it needs an explicit move; the GameScene itself stays where it is and
    // pointers to it remain valid.
    return std::move(builder.built_);
}

// The tuning is read once, here, so the settings must be in the scene before Build is called. A
// later change to them does not reach this builder.
GameSceneBuilder::GameSceneBuilder(engine::Scene& scene, const GameSceneConfig& config)
    : scene_(scene),
      config_(config),
      tuning_(GameTuning::FromSettings(scene.settings())),
      built_(std::make_unique<GameScene>(scene)) {}

// Each manager is stored in built_ as soon as it exists, because the helpers called at the end
// fetch it from there: the economy and the ads take the game manager, and the services take the
// economy too. Moving a helper up would hand it a pointer that is not set yet.
void GameSceneBuilder::BuildManagers() {
    GameScene& built = *built_;
    // The hub first: it is up before any other manager can report an event.
    built.logManager_ = &scene_.CreateObject("LogManager").AddComponent<LogManager>();
    engine::GameObject& ui = scene_.CreateObject("UiManager");
    auto& uiManager = ui.AddComponent<UiManager>();
    ScreenBuilder screen(scene_, uiManager);
    screen.Build();
    // The ScreenBuilder goes away with this function, so the two pieces needed later are kept: the
    // hearts for WireCollaborators, the host for BuildServices.
    healthHearts_ = screen.healthHearts();
    featureHost_ = screen.featureHost();
    built.uiManager_ = &uiManager;

    auto& game = scene_.CreateObject("GameManager").AddComponent<GameManager>();
    game.enebleSaveGame = tuning_.enebleSaveGame;
    game.activeUIManager = &uiManager;
    game.fingerObject = built.finger();
    game.indicaterCone = built.guideCone();
    built.gameManager_ = &game;

    built.levelManager_ = &scene_.CreateObject("LevelManager").AddComponent<LevelManager>();
    built.levelStateManager_ =
        &scene_.CreateObject("LevelStateManager").AddComponent<LevelStateManager>();
    BuildEconomy();
    BuildAdsAndAnalytics();
    BuildServices();
}

// Dereferences featureHost_, so it must run after the screen has been built.
void GameSceneBuilder::BuildServices() {
    GameScene& built = *built_;
    FeatureSite kits{scene_, *featureHost_, built.gameManager(), built.economy()};
    FeatureInstalls::Install(kits, built);
}

// The economy is made before the rewards, which hold it as their wallet. Both use the game manager
// as their flow, so that must already be in built_.
void GameSceneBuilder::BuildEconomy() {
    GameScene& built = *built_;
    auto& economy = scene_.CreateObject("Economy").AddComponent<Economy>();
    economy._flow = built.gameManager();
    built.economy_ = &economy;

    auto& rewards = scene_.CreateObject("RewardManager").AddComponent<RewardManager>();
    rewards._flow = built.gameManager();
    rewards._wallet = &economy;
    built.rewardManager_ = &rewards;
}

// The four stage and level switches go on AdSettings, which WireCollaborators later gives to the
// game manager and the level manager. The other switches go on the AdManager itself.
void GameSceneBuilder::BuildAdsAndAnalytics() {
    GameScene& built = *built_;
    auto& adSettings = scene_.CreateObject("AdSettings").AddComponent<AdSettings>();
    adSettings.showAdsOnStageEndBefore = tuning_.showAdsOnStageEndBefore;
    adSettings.showAdsOnStageEndAfter = tuning_.showAdsOnStageEndAfter;
    adSettings.showAdsOnLevelEndBefore = tuning_.showAdsOnLevelEndBefore;
    adSettings.showAdsOnLevelEndAfter = tuning_.showAdsOnLevelEndAfter;
    built.adSettings_ = &adSettings;
    auto& ads = scene_.CreateObject("AdManager").AddComponent<AdManager>();
    ads.isAdsEnabled = tuning_.adsEnabled;
    ads.enableBanner = tuning_.enableBanner;
    ads.isTestMode = tuning_.isTestMode;
    ads.enableAudioAds = tuning_.enableAudioAds;
    built.adManager_ = &ads;
    // The audio ads and the remote readers that tune them share the ad manager's object.
    ads.gameObject().AddComponent<OdeoAds>()._flow = built.gameManager();
}

// Fills levels_ with the shipped levels first and the pictures after them, then copies that order
// to the level manager. A level that Playable refuses gets neither an object nor an index, so
// those behind it move up by one.
void GameSceneBuilder::BuildLevels(engine::GameObject* colourButtonsRoot,
                                   engine::GameObject* backPinObject) {
    GameScene& built = *built_;
    LevelManager& levels = *built.levelManager();
    levels.colorButtons = built.colourButtons_;
    levels.colorButtonsRoot = colourButtonsRoot;
    levels.backPinObject = backPinObject;
    levels.paperAnimator = built.paperAnimator();
    levels.ironAnimator = built.ironAnimator();

    engine::GameObject& root = scene_.CreateObject("Levels");
    // Shares the root with the levels but is not added to levels_, so it takes up no level index.
    levels._startBoard = &BuildStartBoard(root);
    for (const CatalogueLevel& level : LoadCatalogue())
        if (Playable(level, static_cast<int>(built.colourButtons_.size()))) BuildLevel(level, root);
    // The player's own pictures come after the shipped levels.
    const int firstPictureLevel = static_cast<int>(built.levels_.size());
    for (const CatalogueLevel& level : LoadPictureLevels())
        if (Playable(level, static_cast<int>(built.colourButtons_.size()))) BuildLevel(level, root);
    // With 20 playable shipped levels, firstPictureLevel is 20; one playable picture makes the
    // size 21, and the installs are told that pictures start at index 20. With no playable picture
    // the size stays 20 and nothing is called.
    if (static_cast<int>(built.levels_.size()) > firstPictureLevel)
        FeatureInstalls::PictureLevelsBuilt(scene_, firstPictureLevel);
    for (const auto& level : built.levels_) levels.levels.push_back(level);
    // An empty list is only logged; the build carries on and returns a scene without levels.
    if (levels.levels.empty()) engine::Log::Error("The level catalogue has no playable level");
}

// Runs last, since it links objects made by the earlier steps. The managers, the player, the
// follower and the dispenser are dereferenced untested and must exist by now; the board framing,
// the combo display, the hearts and the PipeManager may be absent and are then left unwired.
void GameSceneBuilder::WireCollaborators() {
    GameScene& built = *built_;
    GameManager& game = *built.gameManager();
    LevelManager& levels = *built.levelManager();
    LevelStateManager& saves = *built.levelStateManager();
    game._levelManager = &levels;
    game._levelStateManager = &saves;
    game._playerScript = built.player();
    game._economy = built.economy();
    game._adSettings = built.adSettings();
    built.logManager()->Follow(game);
    levels._gameManager = &game;
    levels._adSettings = built.adSettings();
    levels._boardFraming = built.boardFraming();
    if (BoardFraming* framing = built.boardFraming()) framing->_levelManager = &levels;
    saves._gameManager = &game;
    saves._levelManager = &levels;
    // The start board is not among these levels and gets none of these links.
    for (Level* level : built.levels()) {
        level->_gameManager = &game;
        level->_levelManager = &levels;
        level->_levelStateManager = &saves;
        level->_playerScript = built.player();
    }
    PlayerScript& player = *built.player();
    player._gameManager = &game;
    player._levelManager = &levels;
    player._levelStateManager = &saves;
    player._economy = built.economy();
    DispenserFollower& follower = *built.follower();
    follower._gameManager = &game;
    follower._playerScript = &player;
    UiManager& ui = *built.uiManager();
    ui._flow = &game;
    ui._economy = built.economy();
    ui._rewards = built.rewardManager();
    ui._connection = built.connectionChecker();
    ui._abManager = built.abManager();
    if (ComboUI* combo = ui.comboUI.Get()) combo->_flow = &game;
    if (HealthHearts* hearts = healthHearts_.Get()) hearts->_flow = &game;
    if (auto* flight = built.dispenser()->GetComponent<PipeManager>()) {
        flight->_gameManager = &game;
        flight->_levelManager = &levels;
    }
}

// Levels in the config win over the folder. An empty list still counts as given, so it yields no
// levels instead of falling back to the files.
std::vector<CatalogueLevel> GameSceneBuilder::LoadCatalogue() const {
    if (config_.levels) return *config_.levels;
    return LevelCatalogueFile::Load(config_.levelsDirectory, BoardBuilder::kColourButtonCount);
}

// Levels given directly also switch off the player's pictures, so a test gets exactly the levels
// it passed in.
std::vector<CatalogueLevel> GameSceneBuilder::LoadPictureLevels() const {
    if (config_.levels || !scene_.dataFolder()) return {};
    return ImportedLevels::InDataFolder(scene_.dataFolder()->Path())
        .Load(BoardBuilder::kColourButtonCount);
}

// Keeps a level the board cannot take out of the scene: it logs the reason and returns false, and
// the callers go on with the next one.
bool GameSceneBuilder::Playable(const CatalogueLevel& level, int colourButtons) {
    const LevelImage& picture = level.picture;
    // The sides are tested on their own because the product alone would let two negative ones
    // through: -2 by -2 gives 4. A 16 by 16 picture must hold exactly 256 pixels.
    if (picture.width < 1 || picture.height < 1 ||
        picture.pixels.size() != static_cast<std::size_t>(picture.width * picture.height)) {
        engine::Log::Error("Level " + level.name + " is left out: its picture has no pixels");
        return false;
    }
    // Distinct colours count, not pixels. As many colours as buttons still passes; with 8 buttons,
    // a ninth colour is refused.
    std::size_t colours = picture.DistinctColours().size();
    if (colours > static_cast<std::size_t>(colourButtons)) {
        engine::Log::Error("Level " + level.name + " is left out: it has " +
                           std::to_string(colours) + " colours and there are only " +
                           std::to_string(colourButtons) + " colour buttons");
        return false;
    }
    return true;
}

// Expects a level that has passed Playable, since the path and the plate are both worked out from
// its picture.
void GameSceneBuilder::BuildLevel(const CatalogueLevel& level, engine::GameObject& root) {
    engine::GameObject& object = scene_.CreateObject(level.name, &root);
    engine::GameObject& pins = scene_.CreateObject("Pins", &object);
    auto& component = object.AddComponent<Level>();
    component.levelImage = level.picture;
    component.levelSpline = std::make_shared<engine::Path>(LevelPathBuilder().Nodes(level.picture));
    component.pinParent = &pins;
    BuildPegboard(level.picture, object);
    // A level is shown only while it is played.
    object.SetActive(false);
    built_->levels_.push_back(&component);
}

void GameSceneBuilder::BuildPegboard(const LevelImage& picture, engine::GameObject& level) {
    // The plate the pins stand in: the board's pin area with a rim of half a pin spacing.
    MakePlate(level, BoardGeometry(picture.width, picture.height));
}

// Shared by the levels and the start board, so a change of colour or sorting order here shows on
// both.
engine::GameObject& GameSceneBuilder::MakePlate(engine::GameObject& parent,
                                                const BoardGeometry& board) {
    engine::GameObject& plate = scene_.CreateObject(ObjectNames::Pegboard, &parent);
    StartBoard::FitPlate(plate, board);
    auto& renderer = plate.AddComponent<engine::MeshRenderer>();
    renderer.material().SetColor({0.9f, 0.92f, 0.95f, 1});
    renderer.SetSortingOrder(-1);
    return plate;
}

StartBoard& GameSceneBuilder::BuildStartBoard(engine::GameObject& levelsRoot) {
    engine::GameObject& object = scene_.CreateObject("StartBoard", &levelsRoot);
    auto& board = object.AddComponent<StartBoard>();
    // No picture is at hand yet, so the plate starts at the size of a board with one pin.
    board.plate = &MakePlate(object, BoardGeometry(1, 1));
    board.pinParent = &scene_.CreateObject("Pins", &object);
    object.SetActive(false);
    return board;
}

}  // namespace game
