#include "game/economy/economy.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "game/scene/game_test_scene.h"
#include "support/test_support.h"

using namespace testing_support;

namespace {

// A one-level game whose preferences file already holds this "Economy" text.
struct StoredEconomyTest : GameTest {
    GameTestOptions WithStoredEconomy(const std::string& text) {
        GameTestOptions options = SavedLevels(1);
        auto prefs = engine::PrefsStore::Open(options.prefsFile);
        prefs.SetString("Economy", text);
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
    GameTestOptions options = WithStoredEconomy("[1,\"two\"]");
    GameTestScene run(std::move(options));
    EXPECT_EQ(run.game().economy()->currentEconomy.items(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(StoredEconomyTest, AmountsNoIntHoldsAreUnreadableWithAnErrorLine) {
    for (const char* stored : {"[0,0,1e400,3]", "[0,0,4294967301,0]", "[0,-2147483649]", "[1e4"}) {
        GameTestOptions options = WithStoredEconomy(stored);
        log->Clear();
        GameTestScene run(std::move(options));
        EXPECT_EQ(run.game().economy()->currentEconomy.items(), (std::vector<int>{0, 0, 0, 0}))
            << stored;
        EXPECT_EQ(log->Texts(engine::LogLevel::Error),
                  (std::vector<std::string>{
                      "Stored economy is not a list of amounts; starting from zeros"}))
            << stored;
    }
}
