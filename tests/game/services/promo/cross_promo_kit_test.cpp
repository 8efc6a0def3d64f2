/*
 * Checks the cross promo panel as the whole game scene sets it up, rather than on a scene built by
 * hand. Settings go into the scene's options before it is constructed, and the tests then look at
 * the manager's addresses, the card's position and the log. The last test goes end to end: a feed
 * and a video come from a loopback server, the panel plays the video, and the game view reports
 * it.
 */
#include "game/services/promo/cross_promo_kit.h"

#include <gtest/gtest.h>

#include "engine/io/curl_web_client.h"
#include "engine/io/web_requests.h"
#include "engine/present/rect_transform.h"
#include "engine/scene/game_object.h"
#include "game/scene/game_test_scene.h"
#include "game/services/promo/cross_promo_manager.h"
#include "game/view/game_view.h"
#include "support/loopback_http_server.h"

using namespace testing_support;

namespace {

// The panel on the real game scene, its place and addresses from the settings.
struct CrossPromoKitTest : GameTest {
    // Searches the scene by component type, so a scene without the panel shows up as a null
    // pointer, which the first test asserts on before reading anything.
    game::CrossPromoManager* Promo(GameTestScene& test) {
        return test.scene().FindObjectOfType<game::CrossPromoManager>();
    }
};

TEST_F(CrossPromoKitTest, TheSettingsGiveTheFeedTheStoreLinksAndThePanelsPlace) {
    GameTestOptions options = Levels(1);
    options.settings["promo.feedUrl"] = "https://games.example.org/feed.json";
    options.settings["promo.androidLink"] = "market://details?id=org.example.other";
    options.settings["promo.iphoneLink"] = "itms-apps://itunes.apple.com/app/id42";
    options.settings["promo.panelX"] = 900;
    options.settings["promo.panelY"] = 300;
    options.settings["promo.panelSize"] = 200;
    GameTestScene test(options);
    game::CrossPromoManager* promo = Promo(test);
    ASSERT_NE(promo, nullptr);
    EXPECT_EQ(promo->crossPromoUrl, "https://games.example.org/feed.json");
    EXPECT_EQ(promo->itemDefaults.androidLink, "market://details?id=org.example.other");
    EXPECT_EQ(promo->itemDefaults.iphoneLink, "itms-apps://itunes.apple.com/app/id42");
    engine::GameObject* card = promo->screen.Get();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(glm::vec2(card->transform().localPosition()), glm::vec2(900, 300));
    EXPECT_EQ(card->GetComponent<engine::RectTransform>()->size().x, 200);
    EXPECT_FALSE(card->activeSelf()) << "hidden until a video is picked";
}

// Levels(1) gives no promo.feedUrl here, and that counts as a normal setup: the note about it is
// logged, but not at error level.
TEST_F(CrossPromoKitTest, WithoutAFeedAddressNothingIsFetched) {
    GameTestScene test(Levels(1));
    test.Frames(3);
    EXPECT_TRUE(log->Contains(game::CrossPromoManager::kNoFeedLine));
    EXPECT_TRUE(log->Texts(engine::LogLevel::Error).empty());
}

// The feed, fetched from the loopback server, plays its game in the panel the view reads.
TEST_F(CrossPromoKitTest, TheViewReadsWhatThePanelPlays) {
    LoopbackHttpServer server;
    server.Serve("/v/knots.mp4", "KNOTS");
    server.Serve("/cp.json",
                 "[{\"gameName\":\"Knots\",\"videoUrl\":\"" + server.Url("/v/knots.mp4") + "\"}]");
    GameTestOptions options = Levels(1);
    options.settings["promo.feedUrl"] = server.Url("/cp.json");
    GameTestScene test(options);
    // The scene is already built here, so the folder and the web client must both be replaced
    // before the panel is enabled again below, or the new pass would not use them.
    test.scene().SetDataFolder(engine::DataFolder::Resolve("beads", dataFolder.path()));
    auto& web = test.scene().GetSystem<engine::WebRequests>();
    web.SetClient(std::make_shared<engine::CurlWebClient>());
    web.SetLockstep(true);
    // The panel's pass started with the scene; a new one starts as it is enabled again.
    game::CrossPromoManager* promo = Promo(test);
    promo->SetEnabled(false);
    promo->SetEnabled(true);
    test.Frames(10);
    const auto reading = game::GameView(test.game()).promo();
    // The view gives an optional, so its presence is asserted before the fields are read. The
    // video is reported by its bare file name, and index 0 with one download means the first and
    // only entry.
    ASSERT_TRUE(reading.has_value());
    EXPECT_TRUE(reading->shown);
    EXPECT_TRUE(reading->playing);
    EXPECT_EQ(reading->video, "knots.mp4");
    EXPECT_EQ(reading->game, "Knots");
    EXPECT_EQ(reading->index, 0);
    EXPECT_EQ(reading->downloaded, 1);
}

}  // namespace
