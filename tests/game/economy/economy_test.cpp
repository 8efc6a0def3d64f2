#include "game/economy/economy.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "game/scene/game_test_scene.h"
#include "support/test_support.h"

using namespace testing_support;

namespace {

GameTestOptions OneLevel() {
    GameTestOptions options;
    options.levels = NumberedLevels(1);
    return options;
}

}  // namespace

TEST(Economy, AddCoinStoresEveryAmountAndAnnouncesTheChange) {
    GameTestScene run(OneLevel());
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

TEST(Economy, ShorterStoredListIsPaddedAndItsAmountsKept) {
    auto log = engine::LogCapture::Install();
    TempDir folder;
    GameTestOptions options = OneLevel();
    options.prefsFile = folder / "prefs.db";
    {
        auto prefs = engine::PrefsStore::Open(options.prefsFile);
        prefs.SetString("Economy", "[3,0,10]");
        prefs.Save();
    }
    GameTestScene run(std::move(options));
    game::Economy& economy = *run.game().economy();
    EXPECT_EQ(economy.currentEconomy.items(), (std::vector<int>{3, 0, 10, 0}));
    EXPECT_TRUE(log->Contains("Adding new economy items"));
    EXPECT_EQ(run.prefs().GetString("Economy"), "[3,0,10]") << "rewritten by the next change only";
    economy.AddCoin(game::CoinTypes::Ticket, 1);
    EXPECT_EQ(run.prefs().GetString("Economy"), "[3,0,10,1]");
    log->Uninstall();
}

TEST(Economy, StoredTextThatIsNoListStartsFromZeros) {
    auto log = engine::LogCapture::Install();
    TempDir folder;
    GameTestOptions options = OneLevel();
    options.prefsFile = folder / "prefs.db";
    {
        auto prefs = engine::PrefsStore::Open(options.prefsFile);
        prefs.SetString("Economy", "[1,\"two\"]");
        prefs.Save();
    }
    GameTestScene run(std::move(options));
    EXPECT_EQ(run.game().economy()->currentEconomy.items(), (std::vector<int>{0, 0, 0, 0}));
    log->Uninstall();
}
