/*
 * Checks how the wallet loads, changes, announces and stores its amounts. Many tests put a text
 * under the "Economy" key of a preferences file, open a game on that file, look at the loaded
 * list, make one change through AddCoin and compare the stored text. Positions in the list follow
 * CoinTypes: Gold 0, Diamond 1, Star 2, Ticket 3. Loading leaves the stored text alone, so the
 * untouched text is checked before the change and the rewritten one after it. Later tests run the
 * level flow to see when the level's tally is added to Gold.
 */
#include "game/economy/economy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/log/log.h"
#include "game/core/game_manager.h"
#include "game/scene/game_test_scene.h"
#include "support/test_support.h"

using namespace testing_support;

namespace {

// A one-level game whose preferences file already holds this "Economy" text.
struct StoredEconomyTest : GameTest {
    // Returns options for a game that is not open yet. The caller moves them into a GameTestScene,
    // which then finds the text as if an earlier run had left it.
    GameTestOptions WithStoredEconomy(const std::string& text) {
        GameTestOptions options = SavedLevels(1);
        auto prefs = engine::PrefsStore::Open(options.prefsFile);
        prefs.SetString("Economy", text);
        // The text must be saved to the file here, since the game reads it through a store of its
        // own and not through this object.
        prefs.Save();
        return options;
    }
};

}  // namespace

TEST(Economy, AddCoinStoresEveryAmountAndAnnouncesTheChange) {
    GameTestScene run(GameTest::Levels(1));
    game::Economy& economy = *run.game().economy();
    EXPECT_FALSE(run.prefs().HasKey("Economy")) << "nothing is stored before the first change";
    std::vector<engine::CollectionReplaceEvent<int>> seen;
    engine::Subscription watch = economy.currentEconomy.ObserveReplace(
        [&](const engine::CollectionReplaceEvent<int>& change) { seen.push_back(change); });

    economy.AddCoin(game::CoinTypes::Star, 5);
    EXPECT_EQ(run.prefs().GetString("Economy"), "[0,0,5,0]");
    economy.AddCoin(game::CoinTypes::Star, -2);
    EXPECT_EQ(run.prefs().GetString("Economy"), "[0,0,3,0]");
    // Each event holds the position, the old amount and the new amount. Star is at 2, so adding 5
    // gives {2, 0, 5} and taking 2 gives {2, 5, 3}.
    EXPECT_EQ(seen, (std::vector<engine::CollectionReplaceEvent<int>>{{2, 0, 5}, {2, 5, 3}}));
}

TEST_F(StoredEconomyTest, ShorterStoredListIsPaddedAndItsAmountsKept) {
    GameTestOptions options = WithStoredEconomy("[3,0,10]");
    GameTestScene run(std::move(options));
    game::Economy& economy = *run.game().economy();
    EXPECT_EQ(economy.currentEconomy.items(), (std::vector<int>{3, 0, 10, 0}));
    EXPECT_TRUE(log->Contains("Adding new economy items"));
    EXPECT_EQ(run.prefs().GetString("Economy"), "[3,0,10]") << "rewritten by the next change only";
    economy.AddCoin(game::CoinTypes::Ticket, 1);
    EXPECT_EQ(run.prefs().GetString("Economy"), "[3,0,10,1]");
}

TEST_F(StoredEconomyTest, StoredTextThatIsNoListStartsFromZeros) {
    // This is valid JSON, but an object and not a list, so its 5 is not taken over as the Star
    // amount.
    GameTestOptions options = WithStoredEconomy("{\"Star\":5}");
    GameTestScene run(std::move(options));
    EXPECT_EQ(run.game().economy()->currentEconomy.items(), (std::vector<int>{0, 0, 0, 0}));
}

namespace {

using game::CoinTypes;
using State = game::Enums::LevelState;
using Replace = engine::CollectionReplaceEvent<int>;
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// Counts lines equal to the whole text; a line that merely contains it does not count.
int Count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace

TEST_F(StoredEconomyTest, FirstLaunchReadsZeroWithARequestLineAndStoresNothing) {
    GameTestScene run(Levels(1));
    // The main screen has read both amounts at its creation.
    log->Clear();
    EXPECT_EQ(run.game().economy()->GetCoin(CoinTypes::Star), 0);
    // The log was cleared just before, so exactly one line here means that one GetCoin call logs
    // one request.
    EXPECT_EQ(Count(log->Texts(), "StarRequestiong"), 1);
    EXPECT_EQ(run.game().economy()->GetCoin(CoinTypes::Ticket), 0);
    EXPECT_EQ(Count(log->Texts(), "TicketRequestiong"), 1);
    run.Frames(3);
    EXPECT_FALSE(run.prefs().HasKey("Economy"));
}

// What a stored list loads as: shorter lists are padded (one line per added entry) and written
// back only with the next change; longer lists keep their extra entries.
TEST_F(StoredEconomyTest, StoredListsLoadPaddedToEveryCurrency) {
    struct Case {
        const char* stored;
        std::vector<int> loaded;
        int addedLines;
        const char* afterOneTicket;
    };
    // "[7]" lacks three entries, so three lines are logged and the Ticket goes from 0 to 1 in
    // "[7,0,0,1]". In "[1,2,3,4,5]" the Ticket is the fourth entry and goes from 4 to 5, while the
    // fifth entry belongs to no currency and is written back as it was.
    const Case cases[] = {
        {"[3,0,10]", {3, 0, 10, 0}, 1, "[3,0,10,1]"},
        {"[7]", {7, 0, 0, 0}, 3, "[7,0,0,1]"},
        {"[]", {0, 0, 0, 0}, 4, "[0,0,0,1]"},
        {"[1,2,3,4]", {1, 2, 3, 4}, 0, "[1,2,3,5]"},
        {"[1,2,3,4,5]", {1, 2, 3, 4, 5}, 0, "[1,2,3,5,5]"},
        {"[4,0,2147483647,0]", {4, 0, kMax, 0}, 0, "[4,0,2147483647,1]"},
    };
    for (const Case& c : cases) {
        GameTestOptions options = WithStoredEconomy(c.stored);
        // Cleared before the game is opened, so that the padding lines counted below come from
        // this case's load alone.
        log->Clear();
        GameTestScene run(std::move(options));
        game::Economy& economy = *run.game().economy();
        EXPECT_EQ(economy.currentEconomy.items(), c.loaded) << c.stored;
        EXPECT_EQ(Count(log->Texts(), "Adding new economy items"), c.addedLines) << c.stored;
        run.Frames(2);
        EXPECT_EQ(run.prefs().GetString("Economy"), c.stored) << "unchanged until the next change";
        economy.AddCoin(CoinTypes::Ticket, 1);
        EXPECT_EQ(run.prefs().GetString("Economy"), c.afterOneTicket) << c.stored;
    }
}

// An unreadable text starts from zeros with one error line, and stays in the store (across a
// relaunch too) until the first change replaces it.
TEST_F(StoredEconomyTest, UnreadableTextIsKeptUntilTheFirstChange) {
    // The last five texts are broken lists. "[1e4" and "[0,0,376,1" are never closed, "[1]2]" goes
    // on after its closing bracket, "[1,[2]" closes only the inner list, and in "[\"open]" the
    // bracket belongs to a string that does not end. Whole amounts such as 376 are not rescued
    // from them. The quoted "[1,2]" is a string, not a list.
    for (const char* stored : {"{\"Star\":5}", "12", "not json", "true", "\"[1,2]\"", "[1e4",
                               "[0,0,376,1", "[1]2]", "[1,[2]", "[\"open]"}) {
        GameTestOptions options = WithStoredEconomy(stored);
        log->Clear();
        GameTestScene run(std::move(options));
        EXPECT_EQ(run.game().economy()->currentEconomy.items(), (std::vector<int>{0, 0, 0, 0}))
            << stored;
        // The whole list of error lines is compared, so a further line for a single entry would
        // fail the test as well.
        EXPECT_EQ(log->Texts(engine::LogLevel::Error),
                  (std::vector<std::string>{
                      "Stored economy is not a list of amounts; starting from zeros"}))
            << stored;
        run.Frames(2);
        run.Relaunch();
        EXPECT_EQ(run.prefs().GetString("Economy"), stored) << "kept through a relaunch";
        // The first change writes the complete list, so the unreadable text is replaced as a whole
        // and nothing of it remains.
        run.game().economy()->AddCoin(CoinTypes::Star, 2);
        EXPECT_EQ(run.prefs().GetString("Economy"), "[0,0,2,0]") << stored;
    }
}

// One damaged entry costs only itself: it counts as 0 with one error line, a negative amount
// the same, and every other amount is kept, also by the first change written back.
TEST_F(StoredEconomyTest, EachUnreadableAmountCountsAsZeroAndTheOthersAreKept) {
    const std::string unreadable = " is unreadable; counting it as 0";
    struct Case {
        const char* stored;
        std::vector<int> loaded;
        std::vector<std::string> errors;
        const char* afterOneStar;
    };
    // Fractions, other types, gaps and numbers outside int are unreadable. 4294967301 is 2^32 + 5
    // and must read as 0, not as a wrapped 5. -2147483649 is one below the int range, so it is
    // reported as unreadable and not as negative. The gap in "[0,,376,1]" still takes position 1,
    // which keeps 376 on Star. In the nested row, commas and brackets inside strings or inner
    // lists split nothing, so it has six entries; the last has no currency name and is reported as
    // entry 5.
    const Case cases[] = {
        {"[0,0,376.5,1]", {0, 0, 0, 1}, {"the Star amount" + unreadable}, "[0,0,1,1]"},
        {"[true,0,376,1]", {0, 0, 376, 1}, {"the Gold amount" + unreadable}, "[0,0,377,1]"},
        {"[0,0,376,null]", {0, 0, 376, 0}, {"the Ticket amount" + unreadable}, "[0,0,377,0]"},
        {"[0,1e400,376,1]", {0, 0, 376, 1}, {"the Diamond amount" + unreadable}, "[0,0,377,1]"},
        {"[0,0,4294967301,1]", {0, 0, 0, 1}, {"the Star amount" + unreadable}, "[0,0,1,1]"},
        {"[-2147483649,0,376,1]", {0, 0, 376, 1}, {"the Gold amount" + unreadable},
         "[0,0,377,1]"},
        {"[0,,376,1]", {0, 0, 376, 1}, {"the Diamond amount" + unreadable}, "[0,0,377,1]"},
        {"[1,\"two\"]", {1, 0, 0, 0}, {"the Diamond amount" + unreadable}, "[1,0,1,0]"},
        {"[[1],{\"a\":[2,\"]\"]},\"x,]\\\"y\",5,9,\"z\"]",
         {0, 0, 0, 5, 9, 0},
         {"the Gold amount" + unreadable, "the Diamond amount" + unreadable,
          "the Star amount" + unreadable, "entry 5" + unreadable},
         "[0,0,1,5,9,0]"},
        {"[-5,-5,-5,-5]",
         {0, 0, 0, 0},
         {"the Gold amount is negative (-5); counting it as 0",
          "the Diamond amount is negative (-5); counting it as 0",
          "the Star amount is negative (-5); counting it as 0",
          "the Ticket amount is negative (-5); counting it as 0"},
         "[0,0,1,0]"},
        {"[-4,0,2147483647,-2147483648]",
         {0, 0, kMax, 0},
         {"the Gold amount is negative (-4); counting it as 0",
          "the Ticket amount is negative (-2147483648); counting it as 0"},
         "[0,0,2147483647,0]"},
        {" [ 3 ,\n0 , 10\t, 2 ] ", {3, 0, 10, 2}, {}, "[3,0,11,2]"},
    };
    for (const Case& c : cases) {
        GameTestOptions options = WithStoredEconomy(c.stored);
        log->Clear();
        GameTestScene run(std::move(options));
        game::Economy& economy = *run.game().economy();
        EXPECT_EQ(economy.currentEconomy.items(), c.loaded) << c.stored;
        std::vector<std::string> expected;
        for (const std::string& error : c.errors) expected.push_back("Stored economy: " + error);
        // Compared before the change below, because in the row where Star is already 2147483647,
        // adding 1 passes the limit and logs an error of its own. The lines must also come in the
        // order of the entries.
        EXPECT_EQ(log->Texts(engine::LogLevel::Error), expected) << c.stored;
        run.Frames(2);
        economy.AddCoin(CoinTypes::Star, 1);
        EXPECT_EQ(run.prefs().GetString("Economy"), c.afterOneStar) << c.stored;
        // The repaired list is now what is stored, so the relaunch must load exactly the amounts
        // written by the change, extra entries included.
        run.Relaunch();
        EXPECT_EQ(run.game().economy()->currentEconomy.items(),
                  engine::ParseJson(c.afterOneStar).value->get<std::vector<int>>())
            << c.stored;
    }
}

// A change that would leave the int range stops at the limit with an error line; the listeners
// see the amount that is kept, and that amount is what is stored. Negative amounts are reached by
// a change first (a stored negative amount reads as 0).
TEST_F(StoredEconomyTest, ChangesPastTheIntRangeStopAtTheLimit) {
    // setUp is added first to reach a starting amount, amount is the change under test, and kept
    // is what must remain after it.
    struct Case {
        const char* stored;
        CoinTypes coin;
        int setUp;
        int amount;
        int kept;
        bool errorLine;
    };
    // The rows come in pairs around each limit. 2147483640 + 7 is exactly the largest int and logs
    // nothing, while + 8 is one too many. Downwards, -2147483647 - 1 still fits and - 2 does not.
    // In the last row both numbers are at their limits, yet the sum 2147483647 - 2147483648 = -1
    // is in range, so no error is due.
    const Case cases[] = {
        {"[0,0,2147483640,0]", CoinTypes::Star, 0, 7, kMax, false},
        {"[0,0,2147483640,0]", CoinTypes::Star, 0, 8, kMax, true},
        {"[0,0,2147483647,0]", CoinTypes::Star, 0, kMax, kMax, true},
        {"[0,0,0,0]", CoinTypes::Ticket, -2147483647, -1, kMin, false},
        {"[0,0,0,0]", CoinTypes::Ticket, -2147483647, -2, kMin, true},
        {"[0,0,0,0]", CoinTypes::Ticket, -5, kMin, kMin, true},
        {"[2147483647,0,0,0]", CoinTypes::Gold, 0, kMin, -1, false},
    };
    for (const Case& c : cases) {
        GameTestOptions options = WithStoredEconomy(c.stored);
        GameTestScene run(std::move(options));
        game::Economy& economy = *run.game().economy();
        // Done before the log is cleared and the listener added, so that neither records this
        // preparing change.
        if (c.setUp != 0) economy.AddCoin(c.coin, c.setUp);
        log->Clear();
        int index = static_cast<int>(c.coin);
        int before = economy.currentEconomy[index];
        std::vector<Replace> seen;
        engine::Subscription watch =
            economy.currentEconomy.ObserveReplace([&](const Replace& e) { seen.push_back(e); });

        economy.AddCoin(c.coin, c.amount);

        // A change that stops at the limit is still announced once, with the amount kept and not
        // the sum asked for.
        EXPECT_EQ(seen, (std::vector<Replace>{{index, before, c.kept}})) << c.stored << c.amount;
        EXPECT_EQ(log->Texts(engine::LogLevel::Error).size(), c.errorLine ? 1u : 0u)
            << c.stored << " + " << c.amount;
        // The stored number is read as long long, so an amount outside the int range would show up
        // here instead of being narrowed first.
        engine::Json stored = engine::ParseJson(run.prefs().GetString("Economy")).value.value();
        EXPECT_EQ(stored[index].get<long long>(), c.kept) << c.stored << c.amount;
    }
}

TEST_F(StoredEconomyTest, TakingTheLastTicketAnnouncesOldAndNewAmounts) {
    GameTestOptions options = WithStoredEconomy("[0,0,0,1]");
    GameTestScene run(std::move(options));
    game::Economy& economy = *run.game().economy();
    std::vector<Replace> seen;
    engine::Subscription watch =
        economy.currentEconomy.ObserveReplace([&](const Replace& e) { seen.push_back(e); });
    economy.AddCoin(CoinTypes::Ticket, -1);
    economy.AddCoin(CoinTypes::Star, 0);
    // Both changes are announced in call order: Ticket at position 3 from 1 to 0, then Star at
    // position 2 from 0 to 0.
    EXPECT_EQ(seen, (std::vector<Replace>{{3, 1, 0}, {2, 0, 0}}))
        << "a zero change is announced too";
    EXPECT_EQ(run.prefs().GetString("Economy"), "[0,0,0,0]");
}

// The level's gold tally through the real flow: cleared by each start, banked by a pass only.
TEST_F(StoredEconomyTest, LevelGoldIsBankedOnPassOnly) {
    GameTestScene run(Levels(2));
    game::Economy& economy = *run.game().economy();
    game::GameManager& flow = *run.game().gameManager();
    std::vector<Replace> seen;
    engine::Subscription watch =
        economy.currentEconomy.ObserveReplace([&](const Replace& e) { seen.push_back(e); });

    // Added before the level starts, to show that the start drops whatever the tally held by then.
    economy.AddTempCoin(4);
    flow.StartGame();
    EXPECT_EQ(economy.tempGold, 0) << "a start clears the tally";
    economy.AddTempCoin(5);
    flow.EndGame(false);
    ASSERT_EQ(flow.levelState.Value(), State::fail);
    EXPECT_TRUE(seen.empty()) << "a fail banks nothing";
    // Nothing has changed an amount since the launch, so the key does not exist yet.
    EXPECT_FALSE(run.prefs().HasKey("Economy"));

    flow.Restart();
    EXPECT_EQ(economy.tempGold, 0) << "the failed level's gold is gone";
    economy.AddTempCoin(6);
    economy.AddTempCoin(1);
    flow.EndGame(true);
    ASSERT_EQ(flow.levelState.Value(), State::pass);
    // The two additions, 6 and 1, reach Gold as one change from 0 to 7. The 4 and the 5 from
    // before are not part of it.
    EXPECT_EQ(seen, (std::vector<Replace>{{0, 0, 7}}));
    EXPECT_EQ(run.prefs().GetString("Economy"), "[7,0,0,0]");
    EXPECT_EQ(economy.tempGold, 7) << "banking leaves the tally in place";
}

TEST_F(StoredEconomyTest, APassWithNoGoldStillRewritesTheStore) {
    GameTestOptions options = WithStoredEconomy("[3,0,10]");
    GameTestScene run(std::move(options));
    game::GameManager& flow = *run.game().gameManager();
    std::vector<Replace> seen;
    engine::Subscription watch = run.game().economy()->currentEconomy.ObserveReplace(
        [&](const Replace& e) { seen.push_back(e); });
    flow.StartGame();
    flow.EndGame(true);
    // A pass adds the tally even when it is 0, so listeners see Gold go from 3 to 3. That change
    // also writes the padded list, which is why the stored text gains a fourth entry.
    EXPECT_EQ(seen, (std::vector<Replace>{{0, 3, 3}}));
    EXPECT_EQ(run.prefs().GetString("Economy"), "[3,0,10,0]");
}

TEST_F(StoredEconomyTest, TheLevelTallyStopsAtTheIntLimit) {
    GameTestScene run(Levels(1));
    game::Economy& economy = *run.game().economy();
    // The first two additions land exactly on the largest int, which is still allowed and logs
    // nothing. Only the third would pass it, so it leaves the tally there and logs the one error.
    economy.AddTempCoin(kMax - 1);
    economy.AddTempCoin(1);
    EXPECT_TRUE(log->Texts(engine::LogLevel::Error).empty());
    economy.AddTempCoin(1);
    EXPECT_EQ(economy.tempGold, kMax);
    EXPECT_EQ(log->Texts(engine::LogLevel::Error).size(), 1u);
}
