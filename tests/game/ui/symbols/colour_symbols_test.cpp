// The colour-blind symbols: the settings row's toggle and its stored key, the session setting of
// the command line, and what the view reports and the window is handed to draw.

#include "game/ui/symbols/colour_symbols.h"

#include <gtest/gtest.h>

#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/scene/game_object.h"
#include <set>

#include "game/scene/bead_hand.h"
#include "game/scene/board_probe.h"
#include "game/scene/game_test_scene.h"
#include "game/shared/stored_keys.h"
#include "game/ui/ui_manager.h"
#include "game/view/game_view.h"
#include "game/view/world_view.h"

using namespace testing_support;

namespace {

// One value for each pin of the 2 x 2 board. The last is so close to white that matching each
// pixel on its own could give two buttons the same symbol; the tests expect four different ones.
const std::vector<game::Rgba8> kBoard{colours::Red, colours::Blue, colours::White,
                                      game::Rgba8{250, 250, 250, 255}};

// The members depend on their order: Options() runs while run is being built and so uses nothing
// but kBoard, and view and symbols are then taken from the finished scene.
struct ColourSymbolsTest : GameTest {
    GameTestOptions Options() {
        // Starts from the saved kind of options because the toggle test relaunches and expects its
        // stored choice back; only the levels are replaced.
        GameTestOptions options = SavedLevels(1);
        options.levels = {MakeLevel("Level_Symbols", Picture(2, 2, kBoard))};
        return options;
    }
    GameTestScene run{Options()};
    game::GameView view{run.game()};
    game::ColourSymbols& symbols = *run.scene().FindObjectOfType<game::ColourSymbols>();

    std::string Icon() {
        return symbols.btnSymbols->gameObject().GetComponent<engine::UiImage>()->sprite();
    }
    // Works out the expected name from kBoard and the palette's table, apart from the running
    // scene, so the view is compared with an independent answer.
    std::string StoredSymbolName(game::Rgba8 colour) {
        return std::string(game::BeadPalette::SymbolName(
            game::BeadSymbols({kBoard}).SymbolOf(colour)));
    }
};

}  // namespace

TEST_F(ColourSymbolsTest, TheToggleInTheSettingsRowTurnsThemOnAndTheChoiceIsKept) {
    run.Frames(1);
    game::UiManager& ui = *run.game().uiManager();
    ASSERT_TRUE(symbols.btnSymbols);
    EXPECT_EQ(symbols.btnSymbols->gameObject().parent(), ui.mainButtonsPanel.Get());
    EXPECT_TRUE(symbols.btnSymbols->gameObject().activeInHierarchy()) << "on the start screen";
    EXPECT_FALSE(view.symbols()->on) << "off at first";
    EXPECT_EQ(Icon(), "icon_symbols_off");

    run.Tap(symbols.btnSymbols);
    EXPECT_TRUE(view.symbols()->on);
    EXPECT_EQ(Icon(), "icon_symbols_on");
    EXPECT_EQ(game::StoredKeys::kSymbols.Read(run.prefs()), 1);

    run.Relaunch();
    run.Frames(1);
    // The fixture's symbols reference belongs to the scene before the relaunch, so the component
    // is looked up again.
    auto* again = run.scene().FindObjectOfType<game::ColourSymbols>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->symbolsShown.Value()) << "the stored choice comes back";
    run.Tap(again->btnSymbols);
    EXPECT_FALSE(again->symbolsShown.Value());
    // Turning the symbols off stores a 0 instead of leaving the earlier 1 in place.
    EXPECT_EQ(game::StoredKeys::kSymbols.Read(run.prefs()), 0);
}

TEST_F(ColourSymbolsTest, TheViewNamesEachColourButtonsSymbolAndTheWorldCarriesThemOnlyWhenOn) {
    run.Frames(1);
    view.StartGame();
    run.Frames(1);
    game::WorldView scan;
    game::WorldPicture off;
    // Scanned before the switch, to show that pins carry no symbol while the setting is off.
    scan.Scan(run.scene(), off);
    EXPECT_FALSE(off.symbolsOn);
    for (const auto& pin : off.pins) EXPECT_FALSE(pin.symbol);

    symbols.ChangeSymbolsState();
    const auto reading = view.symbols();
    ASSERT_TRUE(reading && reading->on);
    // Two near-whites on one board: each its own symbol, as the catalogue's table gives them.
    std::vector<std::string> expected;
    // Hidden buttons are skipped, as the view's list holds only those in use. The names are
    // gathered in button order, so the comparison checks the order too.
    for (engine::GameObject* button : run.game().colourButtons())
        if (button->activeInHierarchy())
            expected.push_back(StoredSymbolName(game::ColourSymbols::ToRgba8(MaterialColour(*button))));
    EXPECT_EQ(reading->buttons, expected);
    ASSERT_EQ(reading->buttons.size(), 4u);
    // A set drops duplicates, so a size of 4 means that no two buttons share a symbol.
    EXPECT_EQ(std::set<std::string>(expected.begin(), expected.end()).size(), 4u);

    game::WorldPicture on;
    scan.Scan(run.scene(), on);
    EXPECT_TRUE(on.symbolsOn);
    for (const auto& button : on.buttons) EXPECT_TRUE(button.symbol);
    for (const auto& pin : on.pins) EXPECT_TRUE(pin.symbol) << "no bead on it yet";

    // A bead laid: its pin gives up its symbol, the bead carries its own.
    engine::GameObject* pin = view.MarkedPin();
    // The button must match the marked pin's colour for the bead to be laid.
    const int button = view.ColourButtonFor(*pin);
    BeadHand hand(run);
    ASSERT_TRUE(hand.LayWith(button));
    hand.Lift(button);
    // Scans before each frame and stops once the single bead has landed, so the picture in hand is
    // the current one. The limit of 120 frames keeps a bead that never lands from hanging the
    // test.
    for (int frame = 0; frame < 120; ++frame) {
        scan.Scan(run.scene(), on);
        if (on.beads.size() == 1 && !on.beads[0].flying) break;
        run.Frames(1);
    }
    ASSERT_EQ(on.beads.size(), 1u);
    EXPECT_EQ(on.beads[0].symbol, symbols.PaletteColourOf(on.beads[0].colour).symbol);
    int bare = 0;
    // Counts the pins that still show a symbol, adding 1 for each: four pins less the one under
    // the bead leave 3.
    for (const auto& each : on.pins) bare += each.symbol.has_value();
    EXPECT_EQ(bare, 3);
}

TEST_F(GameTest, TheSessionSettingTurnsThemOnWithoutChangingTheStoredChoice) {
    GameTestOptions options = Levels(2);
    // Set in the options before the game is built, in the way a session setting reaches it; no
    // toggle is pressed.
    options.settings[game::ColourSymbols::kOnSettingKey] = true;
    GameTestScene run(options);
    run.Frames(1);
    game::GameView view(run.game());
    ASSERT_TRUE(view.symbols());
    EXPECT_TRUE(view.symbols()->on);
    // The key must be absent, not merely 0: the session setting writes nothing that a later launch
    // could read back as the player's choice.
    EXPECT_FALSE(run.prefs().HasKey(std::string(game::StoredKeys::kSymbols.name)));
}
