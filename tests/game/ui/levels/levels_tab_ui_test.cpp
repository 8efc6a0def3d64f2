/*
 * Plays the level list on a real game scene and checks its lock and done marks, what a tap on a
 * level does, how a rewarded ad's answer changes the lists, and how the grid scrolls. Launch comes
 * first in each test, because the helpers reach the game through the scene it builds. A test that
 * steers ads then calls UseFakeAds, taps a level and plays the ad's outcome with AnswerRewarded.
 * The stored lists are what one run hands to the next: a relaunch reads them again and sets the
 * marks from them.
 */
#include "game/ui/levels/levels_tab_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/present/ui_button.h"
#include "engine/scene/game_object.h"
#include "game/ads/ad_manager.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/scene/game_test_scene.h"
#include "engine/storage/prefs_store.h"
#include "engine/present/rect_transform.h"
#include "engine/input/input.h"
#include "game/ui/levels/level_list_scroll.h"
#include "game/ui/levels/level_thumbnail.h"
#include "game/ui/ui_manager.h"
#include "tests/game/ads/ads_test_support.h"

using namespace testing_support;
using game::Enums;

namespace {

// Level indices count from 0. The order must stay ascending, because the tests compare this list
// for equality with LockMarks, which collects its indices in button order.
const std::vector<int> kDefaultLocked{1, 3, 6, 10, 11, 15, 18, 21, 23, 25, 27, 29, 33, 36, 38,
                                      41, 45, 47};

// The level list on the real game scene of 50 levels, its preferences in a file so a relaunch
// reads what the last run stored, its rewarded ads steered by hand.
struct LevelListTest : GameTest {
    // Null until Launch, and the helpers below dereference it without a check.
    std::unique_ptr<GameTestScene> test;

    void Launch(int levels = 50) {
        // The old scene is destroyed before the next is built. The assignment alone would
        // construct the new one first, so two scenes would be alive at once when a test launches
        // twice.
        test.reset();
        test = std::make_unique<GameTestScene>(SavedLevels(levels));
        test->Frames(2);
    }
    // A relaunch on the same store with these stored lists (none: the key stays absent).
    void RelaunchWith(const char* locked, const char* completed = nullptr) {
        // A null argument writes nothing, but it does not remove a value stored earlier either. A
        // test that needs the key absent after an earlier store has to delete it first.
        if (locked) test->prefs().SetString("LockedLevels", locked);
        if (completed) test->prefs().SetString("CompletedLevels", completed);
        test->Relaunch();
        test->Frames(2);
    }
    // What the preferences file holds now, read apart from the game's own store.
    engine::PrefsStore Saved() { return engine::PrefsStore::Open(dataFolder / "prefs.db"); }
    game::LevelsTabUI& list() { return *test->scene().FindObjectOfType<game::LevelsTabUI>(); }
    game::UiManager& ui() { return *test->game().uiManager(); }
    game::GameManager& manager() { return *test->game().gameManager(); }
    game::LevelManager& levels() { return *test->game().levelManager(); }
    engine::GameObject& Button(int index) { return *list().ButtonOf(index); }
    // Reads the child's own active flag and not the hierarchy's, so marks can be checked while the
    // list panel is closed or the row is scrolled out. A button without a child of that name
    // counts as unmarked. The index must have a button, since Button dereferences what ButtonOf
    // returns.
    bool Marked(int index, const char* mark) {
        for (engine::GameObject* child : Button(index).children())
            if (child->name() == mark) return child->activeSelf();
        return false;
    }
    std::vector<int> LockMarks() {
        std::vector<int> marked;
        // The first index without a button ends the walk, so the helper works for any catalogue
        // size and needs no level count.
        for (int i = 0; list().ButtonOf(i); ++i)
            if (Marked(i, game::LevelsTabUI::kLockName)) marked.push_back(i);
        return marked;
    }
    void OpenList() { test->Tap(ui().btnLevels); }
    // Callers open the list first. The indices tapped here, 2, 3 and 6, lie in the first two rows
    // of four, so they need no scrolling.
    void TapLevel(int index) {
        test->Tap(engine::ComponentRef<engine::UiButton>(
            Button(index).GetComponent<engine::UiButton>()));
    }
    // A ready hand-steered ad library; no interstitial is ready, so a level starts at once.
    game::testing_ads::FakeAdLibrary& UseFakeAds() {
        game::AdManager& ads = *test->game().adManager();
        auto fake = std::make_unique<game::testing_ads::FakeAdLibrary>(test->scene().clock());
        fake->interReady = false;
        // Taken before the move below, which leaves the local pointer null. The object itself
        // stays at its address, so the reference holds for as long as the ad manager keeps this
        // library.
        auto& made = *fake;
        ads.adLibrary = std::move(fake);
        // Called by hand once the fake is in place, so that it is the fake the manager finds when
        // it is told the library is ready.
        ads.OnInitialized();
        return made;
    }
    // Plays the two callbacks of one ad in their order, shown and then closed. The flag says
    // whether the reward was earned, and the frames run before a test reads the outcome.
    void AnswerRewarded(bool earned) {
        game::AdManager& ads = *test->game().adManager();
        ads.OnRewardedShown();
        ads.OnRewardedClosed(earned);
        test->Frames(2);
    }
};

}  // namespace

TEST_F(LevelListTest, FirstLaunchLocksTheDefaultLevelsAndShowsEveryLevelsPicture) {
    Launch();
    EXPECT_EQ(list().lockedLevels, kDefaultLocked);
    EXPECT_EQ(LockMarks(), kDefaultLocked);
    EXPECT_FALSE(test->prefs().HasKey("LockedLevels")) << "the list is only read";
    ASSERT_NE(list().ButtonOf(49), nullptr);
    EXPECT_EQ(list().ButtonOf(50), nullptr);
    EXPECT_EQ(Button(7).name(), "7");
    // Each button shows its own level's picture (the numbered levels are 2 x 1 pictures).
    engine::GameObject* picture = nullptr;
    for (engine::GameObject* child : Button(7).children())
        if (child->name() == game::LevelsTabUI::kPictureName) picture = child;
    ASSERT_NE(picture, nullptr);
    const auto* thumbnail = picture->GetComponent<game::LevelThumbnail>();
    ASSERT_NE(thumbnail, nullptr);
    const game::LevelImage& image = levels().levels[7]->levelImage;
    EXPECT_EQ(thumbnail->width(), image.width);
    EXPECT_EQ(thumbnail->height(), image.height);
    // The picture's rows count from the bottom and the thumbnail's from the top, so the
    // thumbnail's row 0 is the picture's row height - 1. For a picture of height 1 both are row 0.
    const game::Rgba8 topLeft = image.Pixel(0, image.height - 1);
    EXPECT_TRUE(thumbnail->At(0, 0).filled);
    EXPECT_EQ(thumbnail->At(0, 0).colour, ColorOf(topLeft));
}

TEST_F(LevelListTest, AnOpenLevelStartsAtATapAndALockedOneAsksForTheRewardedAd) {
    Launch();
    auto& ads = UseFakeAds();
    OpenList();
    ASSERT_TRUE(ui().levelListPanel->activeInHierarchy());
    TapLevel(3);
    test->Frames(2);
    EXPECT_EQ(std::count(ads.shows.begin(), ads.shows.end(), "rewarded"), 1);
    EXPECT_EQ(levels().currentLevelIndex.Value(), 0) << "a locked level does not start by itself";
    EXPECT_EQ(list().pendingUnlock(), 3);
    // Turns the request for level 3 down, so the tap on level 2 below starts without an open
    // request.
    AnswerRewarded(false);

    TapLevel(2);
    test->Frames(2);
    // The record covers the whole test, so a count that is still 1 means the tap on level 2 added
    // no ad to the one for level 3.
    EXPECT_EQ(std::count(ads.shows.begin(), ads.shows.end(), "rewarded"), 1) << "no ad for it";
    EXPECT_EQ(levels().currentLevelIndex.Value(), 2);
    EXPECT_EQ(manager().levelState.Value(), Enums::LevelState::start);
    EXPECT_FALSE(ui().levelListPanel->activeInHierarchy()) << "the list closes on its choice";
}

TEST_F(LevelListTest, AFinishedAdUnlocksTheLevelForGoodAndStartsIt) {
    Launch();
    UseFakeAds();
    OpenList();
    TapLevel(3);
    AnswerRewarded(true);
    std::vector<int> left = kDefaultLocked;
    // Erasing keeps the order of the rest, which is also the order expected in the stored string
    // below.
    std::erase(left, 3);
    EXPECT_EQ(list().lockedLevels, left);
    EXPECT_EQ(test->prefs().GetString("LockedLevels"),
              "1,6,10,11,15,18,21,23,25,27,29,33,36,38,41,45,47");
    // The lock mark goes while the game runs, unlike a done mark, which appears with the next
    // launch.
    EXPECT_FALSE(Marked(3, game::LevelsTabUI::kLockName));
    EXPECT_EQ(levels().currentLevelIndex.Value(), 3);
    EXPECT_EQ(manager().levelState.Value(), Enums::LevelState::start);
    EXPECT_FALSE(list().pendingUnlock());

    // Saved at once: the file holds it while the game still runs.
    EXPECT_EQ(Saved().GetString("LockedLevels"),
              "1,6,10,11,15,18,21,23,25,27,29,33,36,38,41,45,47");
    test->Relaunch();
    test->Frames(2);
    EXPECT_EQ(list().lockedLevels, left);
    EXPECT_EQ(LockMarks(), left);
    // Its button now starts it without an ad.
    auto& ads = UseFakeAds();
    OpenList();
    TapLevel(3);
    test->Frames(2);
    EXPECT_TRUE(ads.shows.empty());
    EXPECT_EQ(levels().currentLevelIndex.Value(), 3);
    EXPECT_EQ(manager().levelState.Value(), Enums::LevelState::start);
}

TEST_F(LevelListTest, ARefusedOrFailedAdChangesNothing) {
    for (bool libraryReady : {true, false}) {
        SCOPED_TRACE(libraryReady ? "refused" : "no ad to show");
        Launch();
        // The second pass installs no fake and skips the answer as well, since no ad was shown
        // that could be closed.
        if (libraryReady) UseFakeAds().rewardedReady = true;
        OpenList();
        TapLevel(6);
        if (libraryReady) AnswerRewarded(false);
        test->Frames(2);
        EXPECT_EQ(list().lockedLevels, kDefaultLocked);
        EXPECT_FALSE(test->prefs().HasKey("LockedLevels"));
        EXPECT_TRUE(Marked(6, game::LevelsTabUI::kLockName));
        EXPECT_EQ(manager().levelState.Value(), Enums::LevelState::pause);
        EXPECT_FALSE(list().pendingUnlock());
    }
}

TEST_F(LevelListTest, StoredListsDecideTheMarksAtLaunch) {
    struct Case {
        const char* locked;
        const char* completed;
        std::vector<int> lockMarks;
        std::vector<int> doneMarks;
    };
    // The marks are expected in button order and once each, so "4,0,4" gives 0 and 4. Of "49,60"
    // only 49 is marked, because 50 levels have buttons 0 to 49.
    const Case cases[] = {
        {"", nullptr, {}, {}},
        {"2,4", "4,0,4", {2, 4}, {0, 4}},
        {nullptr, "49,60", kDefaultLocked, {49}},
    };
    Launch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locked ? c.locked : "(absent)");
        // Both keys go before each case, because RelaunchWith leaves a key alone when its argument
        // is null. Without this the last case would still find "2,4" from the one before it and
        // not the default locks.
        test->prefs().DeleteKey("LockedLevels");
        test->prefs().DeleteKey("CompletedLevels");
        RelaunchWith(c.locked, c.completed);
        EXPECT_EQ(LockMarks(), c.lockMarks);
        std::vector<int> done;
        for (int i = 0; list().ButtonOf(i); ++i)
            if (Marked(i, game::LevelsTabUI::kDoneName)) done.push_back(i);
        EXPECT_EQ(done, c.doneMarks);
    }
}

TEST_F(LevelListTest, AStoredPieceThatIsNoLevelIndexIsSkippedWithOneErrorLine) {
    Launch();
    // The first list splits into six pieces, of which only 1 and 3 are kept. A letter, a number
    // too large for a 32-bit int, an empty piece and a 4 with a trailing space are each dropped
    // without stopping the pieces after them.
    RelaunchWith("1,x,3,99999999999,,4 ", "2,-,5");
    EXPECT_EQ(list().lockedLevels, (std::vector<int>{1, 3}));
    EXPECT_EQ(list().completedLevels, (std::vector<int>{2, 5}));
    const auto errors = log->Texts(engine::LogLevel::Error);
    // The quotes belong to the search text, so the pair with nothing between them finds the line
    // for the empty piece and not every error line.
    for (const char* piece : {"\"x\"", "\"99999999999\"", "\"\"", "\"4 \"", "\"-\""})
        EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                                [piece](const std::string& line) {
                                    return line.find(piece) != std::string::npos;
                                }),
                  1)
            << piece;
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
        return line.starts_with("LockedLevels: skipped \"x\"");
    }));
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
        return line.starts_with("CompletedLevels: skipped \"-\"");
    }));
}

TEST_F(LevelListTest, EveryPassIsStoredInOrderRepeatsAndUnwrappedIndicesKept) {
    Launch(4);
    RelaunchWith(nullptr, "1");
    for (int index : {3, 3, 9}) {  // 9 plays the catalogue's second level again
        levels().currentLevelIndex.SetValue(index);
        // Started on the manager and not by a tap, so it does not matter that index 3 is among the
        // levels locked by default.
        manager().StartGame();
        manager().EndGame(true);
        test->Frames(2);
    }
    EXPECT_EQ(test->prefs().GetString("CompletedLevels"), "1,3,3,9");
    EXPECT_EQ(Saved().GetString("CompletedLevels"), "1,3,3,9") << "saved after every pass";
    EXPECT_EQ(list().completedLevels, (std::vector<int>{1, 3, 3, 9}));
    EXPECT_FALSE(Marked(3, game::LevelsTabUI::kDoneName)) << "marks come with the next launch";
    EXPECT_EQ(list().ButtonOf(9), nullptr) << "the unwrapped index matches no button";
    test->Relaunch();
    test->Frames(2);
    EXPECT_TRUE(Marked(3, game::LevelsTabUI::kDoneName));
    // Index 2 is in no stored entry, so a mark here would be a stray one. Index 1 could not show
    // that, since it was stored as completed from the start.
    EXPECT_FALSE(Marked(2, game::LevelsTabUI::kDoneName));
}

TEST_F(LevelListTest, TheWheelAndADragScrollTheGridWithinItsRows) {
    Launch();
    OpenList();
    game::LevelListScroll& scroll = *list().scroll;
    // 50 levels in rows of 4: 13 rows.
    const float rows = 13 * game::LevelsTabUI::kGridStep;
    EXPECT_FLOAT_EQ(scroll.maxOffset(), rows - 1430);
    EXPECT_TRUE(Button(0).activeSelf());
    // Index 48 opens the thirteenth row (48 / 4 = 12, counted from 0), which holds only 48 and 49.
    EXPECT_FALSE(Button(48).activeSelf()) << "the last row lies below the window";

    // A negative wheel step moves down the list and raises the offset, here by one notch.
    test->scene().input().Scroll(-1);
    test->Frames(1);
    EXPECT_FLOAT_EQ(scroll.offset(), game::LevelListScroll::kNotch);
    EXPECT_FALSE(Button(0).activeSelf()) << "the first row slid out of the window";
    EXPECT_TRUE(Button(4).activeSelf());
    // Far more notches than the list has room for. The offset must stop at its maximum, and at 0
    // for the large step back below.
    test->scene().input().Scroll(-40);
    test->Frames(1);
    EXPECT_FLOAT_EQ(scroll.offset(), scroll.maxOffset());
    EXPECT_TRUE(Button(48).activeSelf());
    test->scene().input().Scroll(100);
    test->Frames(1);
    EXPECT_FLOAT_EQ(scroll.offset(), 0);

    // A finger dragged up over a button moves the list and does not start the level.
    const glm::vec2 from = Button(5).GetComponent<engine::RectTransform>()->screenRect().center();
    engine::Input& input = test->scene().input();
    input.PressPointer(from);
    test->Frames(1);
    // Ten moves of 10 pixels with a frame after each, so the list sees a moving finger and not one
    // jump. The last move ends at 100, where the finger is released.
    for (int step = 1; step <= 10; ++step) {
        input.MovePointer(from + glm::vec2(0, 10.0f * step));
        test->Frames(1);
    }
    input.ReleasePointer(from + glm::vec2(0, 100));
    test->Frames(2);
    // A finger travel of 100 pixels must move the list by more than 100 of its own units, so the
    // two scales differ on this screen.
    EXPECT_GT(scroll.offset(), 100.0f);
    EXPECT_EQ(manager().levelState.Value(), Enums::LevelState::pause);
    EXPECT_TRUE(ui().levelListPanel->activeInHierarchy());
}

TEST_F(LevelListTest, TheListIsReachedFromTheStartScreenOnly) {
    Launch();
    EXPECT_TRUE(ui().btnLevels->gameObject().activeInHierarchy());
    OpenList();
    test->Tap(ui().btnCloseLevels);
    EXPECT_FALSE(ui().levelListPanel->activeInHierarchy());
    manager().StartGame();
    test->Frames(1);
    // Asked of the hierarchy, so the control counts as hidden whether it or a parent is switched
    // off.
    EXPECT_FALSE(ui().btnLevels->gameObject().activeInHierarchy());
}

TEST_F(LevelListTest, TheStoreOverTheStartScreenCoversTheLevelsControl) {
    Launch();
    levels().currentLevelIndex.SetValue(3);
    manager().StartGame();
    manager().StartNextLevel();  // the pause of level index 4 opens the store
    test->Frames(2);
    ASSERT_TRUE(ui().storeGameObject->activeInHierarchy());
    OpenList();
    EXPECT_FALSE(ui().levelListPanel->activeInHierarchy()) << "the tap lands on the store";
    test->Tap(ui().btnCloseStore);
    // The same tap with only the store closed in between, which shows that the store kept the
    // first one from opening the list.
    OpenList();
    EXPECT_TRUE(ui().levelListPanel->activeInHierarchy());
}

TEST_F(LevelListTest, AWatchedAdUnlocksTheLevelOfTheLatestRequestOnly) {
    Launch();
    UseFakeAds();
    OpenList();
    TapLevel(3);
    TapLevel(6);  // asked again, for another level, before the first ad answered
    // One answer for two requests: the tap on 6 took the place of the one on 3, so only 6 is
    // unlocked and started.
    AnswerRewarded(true);
    EXPECT_FALSE(Marked(6, game::LevelsTabUI::kLockName));
    EXPECT_TRUE(Marked(3, game::LevelsTabUI::kLockName));
    EXPECT_EQ(levels().currentLevelIndex.Value(), 6);
    std::vector<int> left = kDefaultLocked;
    std::erase(left, 6);
    EXPECT_EQ(list().lockedLevels, left);
}
