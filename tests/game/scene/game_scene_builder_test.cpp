/*
 * Builds the real game scene and checks what comes out: tags, screen layout, routes, pools, tuning
 * values and the links between managers. Most tests go through GameTestScene with a small set of
 * made-up levels and read the result back through run.game(). Two build directly on their own
 * scene, calling Build, then Load, then StartGame. A level's pins, button colours and dispenser
 * state belong to a level in play, so tests that need them call StartGame first.
 */
#include "game/scene/game_scene_builder.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/path/path_follower.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"
#include "engine/pool/object_pool.h"
#include "engine/present/animator.h"
#include "engine/present/renderer.h"
#include "engine/present/ui_slider.h"
#include "engine/space/camera.h"
#include "game/ads/ad_manager.h"
#include "game/ads/ad_settings.h"
#include "game/ads/remote/ga_ab_manager.h"
#include "game/analytics/log_manager.h"
#include "game/economy/economy.h"
#include "game/economy/reward_manager.h"
#include "game/services/connection_checker.h"
#include "game/services/rate/rate_manager.h"
#include "game/services/rate/rate_us_prompt.h"
#include "game/ui/combo_ui.h"
#include "game/core/dispenser_follower.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/core/level_state_manager.h"
#include "game/core/pipe_manager.h"
#include "game/core/player_script.h"
#include "game/scene/game_test_scene.h"
#include "game/ui/ui_manager.h"
#include "game/board/level_path_builder.h"

using namespace testing_support;
using namespace testing_support::colours;

namespace {

// Adds nothing to GameTest but the suite's name; the log that some tests read comes from the base
// fixture.
struct GameSceneBuilderTest : GameTest {};

// The z test comes first because a point behind the camera can still project to x and y inside the
// picture. The edges count as on screen, so x equal to pixelWidth passes.
bool OnScreen(const engine::Camera& camera, const glm::vec3& world) {
    glm::vec3 screen = camera.WorldToScreenPoint(world);
    return screen.z > 0 && screen.x >= 0 && screen.y >= 0 && screen.x <= camera.pixelWidth() &&
           screen.y <= camera.pixelHeight();
}

// The object must have a Renderer with a shared material, as both pointers are followed without a
// check. The colour is that of the shared material, so it is the same for every object that uses
// it.
engine::Color MaterialColour(const engine::GameObject& object) {
    return object.GetComponent<engine::Renderer>()->sharedMaterial()->color();
}

}  // namespace

TEST_F(GameSceneBuilderTest, DispenserIsTaggedPlayerAndStepsBackwardOnePinAtATime) {
    GameTestScene run(OneLevel(FilledPicture(2, 2, Red)));
    engine::GameObject* player = run.scene().FindWithTag("Player");
    // This stops the test on a failed lookup, since every later line reads components from the
    // object found by tag.
    ASSERT_EQ(player, run.game().dispenser());
    auto* follower = player->GetComponent<game::DispenserFollower>();
    ASSERT_EQ(follower, run.game().follower());
    EXPECT_DOUBLE_EQ(follower->followSpeed, 0.25);
    EXPECT_DOUBLE_EQ(follower->moveTimeOut, 0.075);
    // Backward means the route is walked from its end: percent starts at 1.0 and falls as the
    // dispenser steps, which the test of a held button relies on.
    EXPECT_EQ(follower->direction, engine::PathDirection::Backward);
    EXPECT_EQ(follower->wrapMode, engine::PathWrapMode::Default);
    auto* trigger = player->GetComponent<engine::SphereCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger());
    EXPECT_NE(player->GetComponent<game::PlayerScript>(), nullptr);
}

TEST_F(GameSceneBuilderTest, EightColourButtonsLieInScreenOrderBelowTheBoard) {
    // Eight colours, so that all eight buttons are shown.
    const std::vector<game::Rgba8> palette{Red, Green, Blue, Yellow, Cyan, Magenta, Orange, White};
    std::vector<game::Rgba8> pixels;
    // The index wraps around the palette: pixel 9 takes 9 % 8 = 1, Green. The 256 pixels hold 32
    // of each of the eight colours, so no colour is missing and no button stays hidden.
    for (int k = 0; k < 16 * 16; ++k) pixels.push_back(palette[k % palette.size()]);
    GameTestScene run(OneLevel(Picture(16, 16, pixels)));
    run.game().gameManager()->StartGame();
    engine::Camera& camera = *engine::Camera::main(run.scene());
    ASSERT_EQ(&camera, run.game().mainCamera());
    EXPECT_TRUE(camera.gameObject().CompareTag("MainCamera"));

    std::vector<engine::GameObject*> buttons = run.game().colourButtons();
    ASSERT_EQ(buttons.size(), 8u);
    EXPECT_EQ(run.game().levelManager()->colorButtons.size(), 8u);
    // Screen y grows upwards, so a button below the board must have a smaller y than this point.
    // It lies on the board's near edge, z = -1.6, the same edge as the first corner checked
    // further down.
    float lowestPin = run.game().ScreenPointOf({0, 0.025f, -1.6f}).y;
    // Starts left of the screen's edge, so the first button passes the order check at any x from 0
    // up; after that each button is compared with the one before it.
    float previousX = -1;
    for (engine::GameObject* button : buttons) {
        EXPECT_TRUE(button->CompareTag("Button"));
        EXPECT_EQ(button->parent(), run.game().levelManager()->colorButtonsRoot.Get());
        glm::vec2 at = run.game().ScreenPointOf(button->transform().position());
        EXPECT_GT(at.x, previousX) << "left to right";
        EXPECT_LT(at.y, lowestPin) << "below the board";
        EXPECT_TRUE(OnScreen(camera, button->transform().position()));
        previousX = at.x;
    }
    // The corners of the largest board and the finger are in view too.
    for (glm::vec3 corner : {glm::vec3(-2, 0.025f, -1.6f), glm::vec3(1.75f, 0.025f, 2.15f)})
        EXPECT_TRUE(OnScreen(camera, corner));
    EXPECT_TRUE(OnScreen(camera, run.game().finger()->transform().position()));
}

TEST_F(GameSceneBuilderTest, PointerRayThroughEachButtonHitsThatButton) {
    GameTestScene run(
        OneLevel(Picture(4, 2, {Red, Green, Blue, Yellow, Cyan, Magenta, Orange, White})));
    run.game().gameManager()->StartGame();
    engine::Camera& camera = *run.game().mainCamera();
    std::vector<engine::GameObject*> buttons = run.game().colourButtons();
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE("button " + std::to_string(i));
        engine::RaycastHit hit;
        // The ray goes through the camera and the physics world, as a real touch would. The hit is
        // read only when the cast succeeds, so a miss ends the test here.
        ASSERT_TRUE(run.scene().GetSystem<engine::PhysicsWorld>().Raycast(
            camera.ScreenPointToRay(run.game().ScreenPointOfButton(i)), hit));
        // Comparing the object, not just the fact of a hit, also catches a neighbouring button or
        // another collider that takes the ray first.
        EXPECT_EQ(hit.gameObject, buttons[i]);
    }
}

TEST_F(GameSceneBuilderTest, HoldingAColourButtonChoosesItsColourAndStepsTheDispenser) {
    // Three different colours in the order red, blue, green, so button 1 stands for blue; the
    // second red pixel adds no button.
    GameTestScene run(OneLevel(Picture(2, 2, {Red, Blue, Green, Red})));
    run.game().gameManager()->StartGame();
    game::DispenserFollower& follower = *run.game().follower();
    // The dispenser waits at the route's far end. Without this check, a percent below 1.0 after
    // the press would not prove that the press moved it.
    ASSERT_DOUBLE_EQ(follower.percent(), 1.0);

    run.PressButton(1);
    // The pointer stays down for all thirty frames, as the dispenser needs time to leave its start
    // before the percent is compared.
    run.Frames(30);
    game::GameManager& manager = *run.game().gameManager();
    ASSERT_NE(manager.lastClickedMat, nullptr);
    EXPECT_EQ(manager.lastClickedMat->color(), ColorOf(Blue));
    EXPECT_LT(follower.percent(), 1.0);
    EXPECT_NEAR(run.game().finger()->transform().position().x,
                run.game().colourButtons()[1]->transform().position().x, 1e-6);
    run.ReleasePointer();
    run.Frames(1);
}

TEST_F(GameSceneBuilderTest, LevelStartReArmsTheDispenser) {
    GameTestOptions options;
    // The two levels differ in size and colour, so their routes differ and the path check below
    // can tell which level was started.
    options.levels = {MakeLevel("Level_A", FilledPicture(3, 3, Red)),
                      MakeLevel("Level_B", FilledPicture(2, 1, Blue))};
    GameTestScene run(std::move(options));
    game::PlayerScript& player = *run.game().player();
    // From here to the iron, the scene is put in the state a finished or lost level might leave:
    // trigger off, no health, iron showing. StartGame has to undo each of these by itself.
    player.trigger()->SetEnabled(false);
    player.health.SetValue(0);
    run.game().iron()->SetActive(true);
    // The index must be set before StartGame, which starts the level it names; index 1 shows that
    // the first level is not simply assumed.
    run.game().levelManager()->currentLevelIndex.SetValue(1);
    run.game().gameManager()->StartGame();

    EXPECT_EQ(run.game().follower()->path(), run.game().levels()[1]->levelSpline);
    EXPECT_TRUE(player.trigger()->enabled());
    // Health was set to 0 above and is back at 3, the default for the player when no setting
    // changes it.
    EXPECT_EQ(player.health.Value(), 3);
    EXPECT_FALSE(run.game().iron()->activeSelf());
    // The cone marks pin 0, one step ahead of the dispenser waiting on the route's lead-in.
    glm::vec3 pin0 = run.game().levels()[1]->pinParent->children()[0]->transform().position();
    glm::vec3 cone = run.game().guideCone()->transform().position();
    EXPECT_NEAR(cone.x, pin0.x, 1e-6);
    EXPECT_NEAR(cone.z, pin0.z, 1e-6);
}

TEST_F(GameSceneBuilderTest, IronPaperAndPoolsAreInPlace) {
    GameTestOptions options = OneLevel(FilledPicture(2, 2, Red));
    // Sizes of 10 and 3 differ from each other and, for BackPin, from the default of 256, so the
    // counts below prove that each setting reached its own pool.
    options.settings["pools.BackPin"] = 10;
    options.settings["pools.StarPin"] = 3;
    GameTestScene run(std::move(options));
    EXPECT_TRUE(run.game().iron()->CompareTag("Iron"));
    EXPECT_TRUE(run.game().ironAnimator()->HasState("IronTutorial"));
    EXPECT_TRUE(run.game().paperAnimator()->HasState("MovePaper"));
    EXPECT_TRUE(run.game().paperAnimator()->HasState("MoveBack"));

    engine::ObjectPool& pool = run.scene().GetSystem<engine::ObjectPool>();
    EXPECT_EQ(pool.Count("BackPin"), 10u);
    EXPECT_EQ(pool.Count("StarPin"), 3u);
    // Only StarPin among these shapes was given a size, so the other five must have a pool from
    // the defaults.
    for (const char* shape : {"BoxPin", "ConePin", "DiamondPin", "HearthPin", "Pin", "StarPin"})
        EXPECT_TRUE(pool.Has(shape)) << shape;
    engine::GameObject* pin = pool.Get("BackPin", {5, 0, 5});
    EXPECT_TRUE(pin->CompareTag("Pin"));
    EXPECT_TRUE(pin->GetComponent<engine::SphereCollider>()->isTrigger());
    EXPECT_NE(pin->GetComponent<engine::Renderer>()->sharedMaterial(), nullptr);
}

TEST_F(GameSceneBuilderTest, TuningHasTheComponentDefaultsAndTheConfigOverridesThem) {
    // Empty settings hold no keys, so each value read here is the default built into the tuning.
    game::GameTuning defaults = game::GameTuning::FromSettings(engine::Settings{});
    EXPECT_TRUE(defaults.enebleSaveGame);
    EXPECT_EQ(defaults.defaultHealth, 3);
    EXPECT_EQ(defaults.minHealth, 3);
    EXPECT_DOUBLE_EQ(defaults.followSpeed, 0.25);
    EXPECT_DOUBLE_EQ(defaults.moveTimeOut, 0.075);
    EXPECT_EQ(defaults.poolSize(game::Pools::BackPin), 256);

    GameTestOptions options = OneLevel(FilledPicture(2, 2, Red));
    // Each override differs from the default checked above, such as 5 against 3 for health and 0.1
    // against 0.075 for the time-out, so a setting that is ignored cannot pass by chance.
    options.settings["game.enebleSaveGame"] = false;
    options.settings["tuning.player.defaultHealth"] = 5;
    options.settings["tuning.dispenser.moveTimeOut"] = 0.1;
    options.settings["ads.showAdsOnLevelEndAfter"] = true;
    GameTestScene run(std::move(options));
    EXPECT_FALSE(run.game().gameManager()->enebleSaveGame);
    EXPECT_EQ(run.game().player()->defaultHealth, 5);
    EXPECT_EQ(run.game().player()->health.Value(), 5) << "no stored health: the default";
    EXPECT_DOUBLE_EQ(run.game().follower()->moveTimeOut, 0.1);
    EXPECT_TRUE(run.game().adSettings()->showAdsOnLevelEndAfter);
    // This switch was not set and must stay off, which shows that turning on one ad setting does
    // not turn on its neighbour.
    EXPECT_FALSE(run.game().adSettings()->showAdsOnStageEndBefore);
}

TEST_F(GameSceneBuilderTest, AdManagerSwitchesAreSettingsWithEnvironmentOverrides) {
    game::GameTuning defaults = game::GameTuning::FromSettings(engine::Settings{});
    EXPECT_FALSE(defaults.enableBanner);
    EXPECT_FALSE(defaults.isTestMode);
    EXPECT_FALSE(defaults.enableAudioAds);
    // Stands in for the process environment, so the test does not depend on the machine it runs
    // on. It answers for one name only; for the rest nullopt leaves the JSON value in force.
    auto environment = [](const std::string& name) -> std::optional<std::string> {
        if (name == "BEADS_ADS_ENABLEBANNER") return "true";
        return std::nullopt;
    };
    game::GameTuning overridden = game::GameTuning::FromSettings(engine::Settings::FromJson(
        {{"ads.isTestMode", true}, {"ads.enableAudioAds", true}}, environment));
    // The JSON has no enableBanner and the default is false, so true can only come from the
    // environment, where it was given as text.
    EXPECT_TRUE(overridden.enableBanner);
    EXPECT_TRUE(overridden.isTestMode);
    EXPECT_TRUE(overridden.enableAudioAds);

    // The second half follows the same three switches past the tuning, to the AdManager component
    // in a built scene.
    GameTestOptions options = OneLevel(FilledPicture(2, 2, Red));
    options.settings["ads.enableBanner"] = true;
    options.settings["ads.isTestMode"] = true;
    options.settings["ads.enableAudioAds"] = true;
    GameTestScene run(std::move(options));
    EXPECT_TRUE(run.game().adManager()->enableBanner);
    EXPECT_TRUE(run.game().adManager()->isTestMode);
    EXPECT_TRUE(run.game().adManager()->enableAudioAds);
}

TEST_F(GameSceneBuilderTest, LevelWithMoreColoursThanButtonsIsLeftOutAndTheOthersPlay) {
    GameTestOptions options;
    options.levels = {
        MakeLevel("Level_First", FilledPicture(2, 1, Red)),
        MakeLevel("Level_Rainbow",
                  Picture(9, 1, {Red, Green, Blue, Yellow, Cyan, Magenta, Orange, White, Black})),
        MakeLevel("Level_Last", FilledPicture(1, 1, Blue)),
    };
    GameTestScene run(std::move(options));
    std::vector<std::string> errors = log->Texts(engine::LogLevel::Error);
    // Exactly one error is allowed: the nine-colour level is reported once, and the two usable
    // levels cause none.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Level_Rainbow"), std::string::npos);

    std::vector<game::Level*> levels = run.game().levels();
    // Three levels go in and two come out. The list closes up, so Level_Last, third in the
    // options, is now at index 1 with no gap for the dropped one.
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[1]->gameObject().name(), "Level_Last");
    run.game().gameManager()->StartGame();
    // Moving on from index 0 must land on Level_Last. Button 0 then changes from the first level's
    // red to blue, so the buttons are coloured again for each level.
    run.game().gameManager()->StartNextLevel();
    EXPECT_TRUE(levels[1]->gameObject().activeSelf());
    EXPECT_EQ(MaterialColour(*run.game().colourButtons()[0]), ColorOf(Blue));
}

TEST_F(GameSceneBuilderTest, LevelsGetTheRouteThroughTheirPinsAndAPinParent) {
    // Width and height differ, so a route built with the two swapped would not match the nodes for
    // 4 by 3.
    GameTestScene run(OneLevel(FilledPicture(4, 3, Red)));
    game::Level& level = *run.game().levels()[0];
    EXPECT_EQ(level.gameObject().name(), "Level_Test");
    EXPECT_FALSE(level.gameObject().activeSelf()) << "shown only while played";
    ASSERT_TRUE(level.levelSpline);
    EXPECT_EQ(level.levelSpline->nodes(), game::LevelPathBuilder().Nodes(4, 3));
    ASSERT_TRUE(level.pinParent);
    // As a child of the level object, the pin parent is shown and hidden together with its level.
    EXPECT_EQ(level.pinParent->parent(), &level.gameObject());
}

TEST_F(GameSceneBuilderTest, ShippedCatalogueBuildsOneLevelPerUsableEntry) {
    engine::Scene scene;
    game::GameSceneConfig config;
    // The expected list is read from the directory named in the same config the build uses, so the
    // test holds when levels are added to or removed from the catalogue.
    std::vector<game::CatalogueLevel> shipped =
        game::LevelCatalogueFile::Load(config.levelsDirectory, 8);
    // An empty catalogue would make the size comparison and the name loop pass without checking
    // anything, and levels[0] below needs an entry.
    ASSERT_FALSE(shipped.empty());
    auto built = game::GameSceneBuilder::Build(scene, config);
    scene.Load();
    std::vector<game::Level*> levels = built->levels();
    ASSERT_EQ(levels.size(), shipped.size());
    for (std::size_t i = 0; i < levels.size(); ++i)
        EXPECT_EQ(levels[i]->gameObject().name(), shipped[i].name);
    EXPECT_EQ(scene.GetSystem<engine::ObjectPool>().Count("BackPin"), 256u);
    built->gameManager()->StartGame();
    // Each pixel of the image stands for one pin, so the total is width times height; it is read
    // after StartGame, once the level is in play.
    EXPECT_EQ(levels[0]->totalPins(), levels[0]->levelImage.width * levels[0]->levelImage.height);
}

TEST_F(GameSceneBuilderTest, ManagersAndBoardComponentsAreWiredToTheBuiltManagers) {
    // Two levels, so the loop over levels below also shows that the links are set on each level
    // and not just on the first.
    GameTestScene run(Levels(2));
    game::GameScene& built = run.game();
    game::GameManager* game = built.gameManager();
    game::LevelManager* levels = built.levelManager();
    game::LevelStateManager* saves = built.levelStateManager();
    auto* flight = built.dispenser()->GetComponent<game::PipeManager>();
    ASSERT_NE(flight, nullptr);

    // The links are compared as pointers: each must be the very object the builder returned, as
    // another instance of the same type would split the game's state between the two.
    EXPECT_EQ(game->activeUIManager.Get(), built.uiManager());
    EXPECT_EQ(game->_levelManager.Get(), levels);
    EXPECT_EQ(game->_levelStateManager.Get(), saves);
    EXPECT_EQ(game->_economy.Get(), built.economy());
    EXPECT_EQ(game->_playerScript.Get(), built.player());
    EXPECT_EQ(game->_adSettings.Get(), built.adSettings());
    EXPECT_EQ(levels->_gameManager.Get(), game);
    EXPECT_EQ(levels->_adSettings.Get(), built.adSettings());
    EXPECT_EQ(saves->_gameManager.Get(), game);
    EXPECT_EQ(saves->_levelManager.Get(), levels);
    EXPECT_EQ(saves->_playerScript.Get(), built.player());
    for (game::Level* level : built.levels()) {
        EXPECT_EQ(level->_gameManager.Get(), game);
        EXPECT_EQ(level->_levelManager.Get(), levels);
        EXPECT_EQ(level->_levelStateManager.Get(), saves);
        EXPECT_EQ(level->_playerScript.Get(), built.player());
    }
    EXPECT_EQ(built.player()->_gameManager.Get(), game);
    EXPECT_EQ(built.player()->_levelManager.Get(), levels);
    EXPECT_EQ(built.player()->_levelStateManager.Get(), saves);
    EXPECT_EQ(built.player()->_economy.Get(), built.economy());
    EXPECT_EQ(built.follower()->_gameManager.Get(), game);
    EXPECT_EQ(built.follower()->_playerScript.Get(), built.player());
    EXPECT_EQ(flight->_gameManager.Get(), game);
    EXPECT_EQ(flight->_levelManager.Get(), levels);
    game::UiManager& ui = *built.uiManager();
    EXPECT_EQ(ui._flow.Get(), game);
    EXPECT_EQ(ui._economy.Get(), built.economy());
    EXPECT_EQ(ui._rewards.Get(), built.rewardManager());
    EXPECT_EQ(ui._connection.Get(), built.connectionChecker());
    // The prompt component sits on the parent of the rate panel, not on the panel itself, so the
    // search starts one step up.
    auto* prompt = ui.rateUsPanel->parent()->GetComponent<game::RateUsPrompt>();
    ASSERT_NE(prompt, nullptr) << "on the screen the card stands on";
    EXPECT_EQ(prompt->_flow.Get(), game);
    EXPECT_EQ(prompt->_rateManager.Get(), built.rateManager());
    EXPECT_EQ(prompt->btnRateUs, ui.btnRateUs);
    EXPECT_EQ(ui._abManager.Get(), built.abManager());
    EXPECT_EQ(ui.comboUI->_flow.Get(), game);
    EXPECT_EQ(built.economy()->_flow.Get(), game);
    EXPECT_EQ(built.rewardManager()->_flow.Get(), game);
    EXPECT_EQ(built.rewardManager()->_wallet.Get(), built.economy());
    EXPECT_EQ(built.logManager()->_flow.Get(), game);
}

// A level catalogue placed in the scene before the build (a leftover, a tool's own) is not the
// game's: the flow and the screen use the catalogue they were built with, where a lookup finds
// the first one (the bar's maximum would be 0 and the empty stage would end at once).
TEST_F(GameSceneBuilderTest, FlowPlaysItsOwnCatalogueWhateverElseTheSceneHolds) {
    engine::Scene scene;
    scene.SetSettings(engine::Settings::FromJson({{"pools.BackPin", 8}, {"pools.Pin", 8}}));
    // Added before Build and left without levels, so anything that takes the first LevelManager in
    // the scene gets this empty one and fails the checks below.
    scene.CreateObject("Stray").AddComponent<game::LevelManager>();
    game::GameSceneConfig config;
    config.levels =
        std::vector<game::CatalogueLevel>{MakeLevel("Level_Own", FilledPicture(2, 1, Red))};
    auto built = game::GameSceneBuilder::Build(scene, config);
    scene.Load();
    scene.Frame(1.0 / 60.0);

    built->gameManager()->StartGame();
    // One more frame after the start lets the components update before the flow's state and the
    // slider are read.
    scene.Frame(1.0 / 60.0);

    EXPECT_EQ(built->gameManager()->levelState.Value(), game::Enums::LevelState::start);
    game::Level& own = *built->levels().at(0);
    EXPECT_TRUE(own.gameObject().activeSelf());
    EXPECT_EQ(own.totalPins(), 2);
    // The bar's maximum is the pin count of the 2 by 1 picture, so 2; a maximum taken from the
    // stray catalogue would be 0.
    EXPECT_FLOAT_EQ(built->uiManager()->ProgressSlider->maxValue(), 2);
    EXPECT_FALSE(log->Contains("The level catalogue is empty"));
}
