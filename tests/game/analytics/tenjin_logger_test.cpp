#include "game/analytics/tenjin_logger.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "sdk/analytics/install_attribution_stand_in.h"

namespace game {
namespace {

const std::string apiKey = "TESTKEYTESTKEYTESTKEYTESTKEYXXXX";

class TenjinLoggerTest : public ::testing::Test {
protected:
    std::vector<std::string> lines_;
    std::shared_ptr<sdk::InstallAttributionStandIn> sdk_ =
        std::make_shared<sdk::InstallAttributionStandIn>(
            [this](const std::string& line) { lines_.push_back(line); });
};

TEST_F(TenjinLoggerTest, ConnectsForTheStoreAndReportsAdRevenueWithoutRevealingTheKey) {
    TenjinLogger logger(sdk_, apiKey);
    // Has to be in place before Initialize, or the lines written there would escape the search for
    // the key. The captured texts can still be read after Uninstall.
    auto log = engine::LogCapture::Install();

    logger.Initialize();
    log->Uninstall();

    EXPECT_EQ(lines_, (std::vector<std::string>{
                          R"({"call":"GetInstance","args":{"mode":"live"}})",
                          R"({"call":"SetAppStoreType","args":{"type":"googleplay"}})",
                          R"({"call":"Connect","args":{"mode":"live"}})",
                          R"({"call":"SubscribeAdImpressions","args":{}})",
                      }));
    for (const std::string& text : log->Texts()) EXPECT_EQ(text.find(apiKey), std::string::npos);
}

TEST_F(TenjinLoggerTest, GameEventsSendNothing) {
    TenjinLogger logger(sdk_, apiKey);

    // Initialize is not called in this test, so a line in the list could only come from one of
    // these four events.
    logger.LogAd(Enums::AdType::interstatial, Enums::AdAction::show, "AutoInGame");
    logger.LogLevelState(12, Enums::LevelState::pass);
    logger.LogPurchase("USD", 4.99f, "bundle", "starter_pack", "store");
    logger.LogCustomEvent("CPromo Click", {"game_name=Puzzle"});

    EXPECT_TRUE(lines_.empty());
}

}  // namespace
}  // namespace game
