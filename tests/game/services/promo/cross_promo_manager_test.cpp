/*
 * Drives the cross promo manager through whole app launches, with real HTTP requests to a loopback
 * server and a temp folder for the videos. A test usually serves a feed, calls Launch to build and
 * start a scene, lets RunPass carry the pass to its end, then compares the downloaded list, the
 * picks, the folder and the log. Preferences move into the scene at Launch and come back in
 * EndRun, which is how a stored list reaches the next run. The random choice is replaced by one
 * that takes the last entry, so the expected index can be worked out.
 */
#include "game/services/promo/cross_promo_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/curl_web_client.h"
#include "engine/io/url_opening.h"
#include "engine/io/web_requests.h"
#include "engine/log/log.h"
#include "engine/present/ui_button.h"
#include "engine/present/video_player.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/analytics/log_manager.h"
#include "game/shared/stored_keys.h"
#include "support/loopback_http_server.h"
#include "support/test_support.h"
#include "tests/game/analytics/custom_events.h"
#include "tests/game/flow/stand_in_level_flow.h"

using namespace std::chrono_literals;
using game::CrossPromoItem;
using game::CrossPromoManager;
using game::Enums;
using testing_support::CustomEvents;
using testing_support::LoopbackHttpServer;
using testing_support::StandInLevelFlow;

namespace {

namespace fs = std::filesystem;

// A feed item as the feed writes it.
std::string FeedItem(const std::string& name, const std::string& videoUrl,
                     const std::string& androidLink = "market://details?id=org.example.knots") {
    // The braces fill the item by position: iphone link, game name, android link, video URL. The
    // parameters come in another order, so a change to the item's fields must be followed here.
    return CrossPromoItem{"itms-apps://itunes.apple.com/app/id1", name, androidLink, videoUrl}
        .ToJson()
        .dump();
}

// The size is above 1 only once an item follows the opening bracket, so no comma precedes the
// first: items a and b give [a,b], and no items give [].
std::string Feed(const std::vector<std::string>& items) {
    std::string feed = "[";
    for (const std::string& item : items) feed += (feed.size() > 1 ? "," : "") + item;
    return feed + "]";
}

// The panel on a scene of its own: a stand-in flow, a data folder in a temp folder, real web
// GETs in lockstep against the test's loopback server. A "run" is one launch of the app; the
// preferences are carried from one run to the next as the app's store keeps them.
class CrossPromoTest : public ::testing::Test {
protected:
    // The run ends while the log capture is still installed, so lines written during quit and
    // teardown go to it too.
    void TearDown() override {
        EndRun();
        log->Uninstall();
    }

    // Ending the previous run first stores its list and brings the preferences back, ready to be
    // handed to the new scene. The manager's fields are filled in before Load, because the start
    // steps work from them.
    void Launch(const std::string& feedPath = "/cp/cp.json") {
        EndRun();
        scene = std::make_unique<engine::Scene>();
        // The store is moved, so the fixture's own copy must not be used until EndRun brings it
        // back. A test that wants a stored list writes it before calling Launch.
        scene->SetPrefs(std::move(prefs));
        scene->SetDataFolder(engine::DataFolder::Resolve("beads", data.path()));
        auto& web = scene->GetSystem<engine::WebRequests>();
        web.SetClient(std::make_shared<engine::CurlWebClient>());
        web.SetLockstep(true);
        auto& hub = scene->CreateObject("LogManager").AddComponent<game::LogManager>();
        flow = &scene->CreateObject("Flow").AddComponent<StandInLevelFlow>();
        engine::GameObject& card = scene->CreateObject("btnCrossPromo");
        tap = &card.AddComponent<engine::UiButton>();
        player = &scene->CreateObject("CrossPromoVideo", &card).AddComponent<engine::VideoPlayer>();
        promo = &scene->CreateObject("Host").AddComponent<CrossPromoManager>();
        promo->marketButton = tap;
        promo->videoPlayer = player;
        promo->screen = &card;
        promo->_flow = flow;
        promo->crossPromoUrl = server.Url(feedPath);
        // Both limits are tiny so that the cut-off test is quick: the five or six byte videos fit
        // easily, while a 5000 byte one or a stalled reply does not.
        promo->videoRequest.maxBytes = 1000;
        promo->videoRequest.totalTimeout = 300ms;
        // Takes the last entry, so with three downloaded the index is 2. The count it was offered
        // and the scene time are recorded, which lets tests check how often and when a pick
        // happened.
        promo->pickIndex = [this](int count) {
            picks.push_back(count);
            pickTimes.push_back(scene->clock().time());
            return count - 1;
        };
        // Emptied before Load, so the picks belong to the current run alone, including one made
        // while the scene starts.
        picks.clear();
        pickTimes.clear();
        scene->Load();
        events = &CustomEvents::RecordOn(hub);
        // The app's first frame: the start steps run (the stored list is read, the tap bound).
        scene->Frame(1.0 / 60);
    }

    // Runs the feed pass to its end (its last wait is the long one).
    void RunPass() { scene->Advance(2.0, 1.0 / 60); }

    // The quit message must come before the preferences are taken, because the downloaded list is
    // written to them at pause or quit. With no scene it does nothing, so Launch, TearDown and a
    // test may each call it. Afterwards flow, tap, player and promo point into a destroyed scene
    // until the next Launch sets them.
    void EndRun() {
        if (!scene) return;
        scene->SendAppQuit();
        prefs = std::move(scene->prefs());
        scene.reset();
    }

    std::vector<std::string> GameNames() const {
        std::vector<std::string> names;
        for (const CrossPromoItem& item : promo->downloadedItems) names.push_back(item.gameName);
        return names;
    }
    // The error code overload makes a promo folder that does not exist read as an empty list
    // instead of throwing. Names are sorted because directory iteration has no fixed order.
    std::vector<std::string> PromoFolder() const {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(data / "promo", error))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Counts lines equal to the whole text, whereas LinesStartingWith compares only the beginning
    // and looks at error lines alone.
    long Lines(const std::string& text) const {
        const std::vector<std::string> lines = log->Texts();
        return std::count(lines.begin(), lines.end(), text);
    }
    // Searching backwards from position 0 can match only at the very start of the line, which
    // makes this a prefix test. It suits messages whose tail varies, such as a URL or a parser's
    // explanation.
    long LinesStartingWith(const std::string& start) const {
        const std::vector<std::string> lines = log->Texts(engine::LogLevel::Error);
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.rfind(start, 0) == 0; });
    }

    // Declared first, so capturing begins before the other members are built. The data folder and
    // the server are also declared ahead of the scene and therefore outlive it.
    std::shared_ptr<engine::LogCapture> log = engine::LogCapture::Install();
    testing_support::TempDir data;
    LoopbackHttpServer server;
    engine::PrefsStore prefs = engine::PrefsStore::InMemory();
    std::unique_ptr<engine::Scene> scene;
    StandInLevelFlow* flow = nullptr;
    engine::UiButton* tap = nullptr;
    engine::VideoPlayer* player = nullptr;
    CrossPromoManager* promo = nullptr;
    CustomEvents* events = nullptr;
    std::vector<int> picks;
    std::vector<double> pickTimes;
};

TEST_F(CrossPromoTest, AFirstRunDownloadsThreeGamesInFeedOrderEachFollowedByAPick) {
    server.Serve("/v/knots.mp4", "KNOTS");
    server.Serve("/v/loops.mp4", "LOOPS");
    server.Serve("/v/stitch.mp4", "STITCH");
    server.Serve("/cp/cp.json", Feed({FeedItem("Knots", server.Url("/v/knots.mp4")),
                                      FeedItem("Loops", server.Url("/v/loops.mp4")),
                                      FeedItem("Stitch", server.Url("/v/stitch.mp4"))}));
    Launch();
    RunPass();

    EXPECT_EQ(GameNames(), (std::vector<std::string>{"Knots", "Loops", "Stitch"}));
    // One pick follows each download, so the counts offered grow from 1 to 3. The last pick
    // returns 3 - 1 = 2, which is why the third video is the one playing below.
    EXPECT_EQ(picks, (std::vector<int>{1, 2, 3})) << "a pick among those downloaded so far";
    for (const char* path : {"/cp/cp.json", "/v/knots.mp4", "/v/loops.mp4", "/v/stitch.mp4"})
        EXPECT_EQ(server.Requests(path), 1) << path;
    EXPECT_EQ(PromoFolder(), (std::vector<std::string>{"knots.mp4", "loops.mp4", "stitch.mp4"}));
    EXPECT_EQ(testing_support::ReadAll(data / "promo" / "loops.mp4"), "LOOPS");
    EXPECT_EQ(promo->currentItemIndex, 2);
    EXPECT_EQ(player->url(), (data / "promo" / "stitch.mp4").string());
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(promo->showing());
    EXPECT_EQ(Lines("Random video showing3"), 1);

    EXPECT_FALSE(scene->prefs().HasKey("DownloadedItems")) << "kept at the next pause or quit";
    scene->SendAppPause(true);
    const std::string stored = scene->prefs().GetString("DownloadedItems");
    // Only the beginning of the stored text is compared: the whole first entry with its key order,
    // then the opening of a second one.
    EXPECT_EQ(stored.rfind("[{\"iphoneLink\":\"itms-apps://itunes.apple.com/app/id1\",\"gameName\":"
                           "\"Knots\",\"androidLink\":\"market://details?id=org.example.knots\","
                           "\"videoUrl\":\"" +
                               server.Url("/v/knots.mp4") + "\"},{",
                           0),
              0u)
        << stored;
}

TEST_F(CrossPromoTest, ALaterRunWithTheSameFeedDownloadsNothingAndRefreshesEachEntry) {
    server.Serve("/v/knots.mp4", "KNOTS");
    server.Serve("/v/loops.mp4", "LOOPS");
    server.Serve("/cp/cp.json", Feed({FeedItem("Knots", server.Url("/v/knots.mp4")),
                                      FeedItem("Loops", server.Url("/v/loops.mp4"))}));
    Launch();
    RunPass();
    // The video URLs stay the same while the names and one link change, so the second run can
    // recognise the entries as already downloaded and still has something to refresh.
    server.Serve("/cp/cp.json",
                 Feed({FeedItem("Knots 2", server.Url("/v/knots.mp4"), "https://store.example/k"),
                       FeedItem("Loops 2", server.Url("/v/loops.mp4"))}));
    Launch();
    // Launch has run a single frame, so the list still holds the old names that the first run
    // stored when it quit.
    EXPECT_EQ(GameNames(), (std::vector<std::string>{"Knots", "Loops"})) << "the stored list";
    RunPass();

    EXPECT_EQ(server.Requests("/v/knots.mp4"), 1);
    EXPECT_EQ(server.Requests("/v/loops.mp4"), 1);
    EXPECT_EQ(GameNames(), (std::vector<std::string>{"Knots 2", "Loops 2"}));
    EXPECT_EQ(promo->downloadedItems[0].androidLink, "https://store.example/k");
    // One pick as the stored list meets the level state, then one per refreshed entry, the
    // entries a short wait apart.
    ASSERT_EQ(picks, (std::vector<int>{2, 2, 2}));
    EXPECT_GE(pickTimes[2] - pickTimes[1], promo->itemPause);
}

TEST_F(CrossPromoTest, AnItemWithAnEmptyVideoUrlIsNeverDownloaded) {
    server.Serve("/v/knots.mp4", "KNOTS");
    server.Serve("/cp/cp.json",
                 Feed({FeedItem("No video", ""), FeedItem("Knots", server.Url("/v/knots.mp4"))}));
    Launch();
    RunPass();
    EXPECT_EQ(GameNames(), (std::vector<std::string>{"Knots"}));
    EXPECT_EQ(PromoFolder(), (std::vector<std::string>{"knots.mp4"}));
}

// The second video is fetched even though a file of that name is already there, so a file's
// presence alone does not stop a download. Both entries stay in the list, and both now lead to the
// second video's bytes.
TEST_F(CrossPromoTest, TwoVideoUrlsWithTheSameLastSegmentShareOneFileTheLaterReplacingIt) {
    server.Serve("/one/promo.mp4", "FIRST");
    server.Serve("/two/promo.mp4", "SECOND");
    server.Serve("/cp/cp.json", Feed({FeedItem("One", server.Url("/one/promo.mp4")),
                                      FeedItem("Two", server.Url("/two/promo.mp4"))}));
    Launch();
    RunPass();
    EXPECT_EQ(GameNames(), (std::vector<std::string>{"One", "Two"}));
    EXPECT_EQ(PromoFolder(), (std::vector<std::string>{"promo.mp4"}));
    EXPECT_EQ(testing_support::ReadAll(data / "promo" / "promo.mp4"), "SECOND");
    EXPECT_EQ(promo->VideoPathOf(promo->downloadedItems[0]),
              promo->VideoPathOf(promo->downloadedItems[1]));
}

TEST_F(CrossPromoTest, AFailedFeedWithOneStoredEntryStillPicksItsVideo) {
    // Only the list entry is stored, with no video file beside it. The test therefore checks the
    // path handed to the player, not any playback.
    prefs.SetString("DownloadedItems",
                    Feed({FeedItem("Knots", "https://games.example.org/v/knots.mp4")}));
    Launch("/cp/missing.json");
    EXPECT_EQ(picks, (std::vector<int>{1})) << "the stored list meets the level state";
    RunPass();
    EXPECT_EQ(Lines("Failed to download cross promo JSON: HTTP 404"), 1);
    EXPECT_EQ(picks, (std::vector<int>{1, 1})) << "the pass ends with a pick of the one entry";
    EXPECT_EQ(player->url(), (data / "promo" / "knots.mp4").string());
}

// A name that could leave the promo folder is refused before anything is fetched, and the
// pass goes on with the next item.
TEST_F(CrossPromoTest, HostileVideoFileNamesAreRefusedAndTheirItemsSkipped) {
    server.Serve("/v/knots.mp4", "KNOTS");
    // The last path segments are, in order: empty, a single dot, a double dot, one with
    // backslashes, one with a control character and one with a zero byte. The zero is appended as
    // a char because a plain string literal would be cut off at it.
    const std::string hostile[] = {
        server.Url("/v/"),          server.Url("/v/."),         server.Url("/v/.."),
        server.Url("/v/..\\..\\x"), server.Url("/v/a\x01.mp4"), server.Url("/v/a") + '\0' + "b",
    };
    std::vector<std::string> items;
    for (const std::string& url : hostile) items.push_back(FeedItem("Hostile", url));
    items.push_back(FeedItem("Knots", server.Url("/v/knots.mp4")));
    server.Serve("/cp/cp.json", Feed(items));
    Launch();
    RunPass();
    // One refusal is expected for each of the six addresses, so a name that slipped through would
    // show up here even if its download then failed.
    EXPECT_EQ(LinesStartingWith("Cross promo: refused the video"),
              static_cast<long>(std::size(hostile)));
    EXPECT_EQ(GameNames(), (std::vector<std::string>{"Knots"}));
    EXPECT_EQ(PromoFolder(), (std::vector<std::string>{"knots.mp4"}));
    for (const char* path : {"/v/", "/v/.", "/v/.."}) EXPECT_EQ(server.Requests(path), 0) << path;
    // The temp folder must hold exactly one entry, the promo folder itself. The preferences are
    // kept in memory and add no file of their own.
    EXPECT_EQ(std::distance(fs::directory_iterator(data.path()), fs::directory_iterator()), 1)
        << "nothing written beside the promo folder";
}

// A download cut off at its limit is not kept, and leaves no part of a file behind.
TEST_F(CrossPromoTest, AVideoTooLargeOrTooSlowIsCutOffAndLeavesNoFile) {
    // 5000 bytes against the limit of 1000 set in Launch ends this download by size, while the
    // stalled one is ended by the 300 ms limit. The small third video shows that neither failure
    // stops the pass.
    server.Serve("/v/huge.mp4", std::string(5000, 'x'));
    server.Serve("/v/knots.mp4", "KNOTS");
    server.Serve("/cp/cp.json", Feed({FeedItem("Huge", server.Url("/v/huge.mp4")),
                                      FeedItem("Slow", server.Url("/stall")),
                                      FeedItem("Knots", server.Url("/v/knots.mp4"))}));
    Launch();
    RunPass();
    EXPECT_EQ(LinesStartingWith("Failed to download video file: "), 2);
    EXPECT_EQ(GameNames(), (std::vector<std::string>{"Knots"}));
    EXPECT_EQ(PromoFolder(), (std::vector<std::string>{"knots.mp4"}));
}

TEST_F(CrossPromoTest, AFeedTooLargeIsCutOffAndEndsThePass) {
    // This is a valid empty array padded to 3002 bytes, so it would parse without complaint, and
    // only the 1000 byte limit can produce the error.
    server.Serve("/cp/cp.json", "[" + std::string(3000, ' ') + "]");
    Launch();
    // Launch has already started a pass with the former limit, so the object is switched off and
    // on to begin another one that uses the new value.
    promo->feedRequest.maxBytes = 1000;  // for the next pass
    promo->gameObject().SetActive(false);
    promo->gameObject().SetActive(true);
    RunPass();
    EXPECT_EQ(LinesStartingWith("Failed to download cross promo JSON: the body is larger"), 1);
}

TEST_F(CrossPromoTest, AFeedThatDoesNotParseEndsThePassWithOneErrorLine) {
    server.Serve("/v/knots.mp4", "KNOTS");
    const std::string knots = FeedItem("Knots", server.Url("/v/knots.mp4"));
    // The cases are plain text, an object in place of the array, a number among the items, a video
    // URL that is not a string, and an array that breaks off. The last three begin with a good
    // item.
    const std::string feeds[] = {
        "not json",          "{\"gameName\":\"Knots\"}",
        "[" + knots + ",1]", "[" + knots + ",{\"videoUrl\":5}]",
        "[" + knots + ",",
    };
    for (const std::string& feed : feeds) {
        server.Serve("/cp/cp.json", feed);
        Launch();
        RunPass();
        EXPECT_EQ(LinesStartingWith("Cross promo feed does not parse"), 1) << feed;
        EXPECT_TRUE(promo->downloadedItems.empty()) << feed;
        // Clearing the log lets the next feed expect exactly one line again.
        log->Clear();
    }
    // The good item at the head of three feeds was never requested, so a feed has to parse as a
    // whole before any of its videos is fetched.
    EXPECT_EQ(server.Requests("/v/knots.mp4"), 0);
}

TEST_F(CrossPromoTest, AStoredListThatDoesNotParseStartsEmptyWithOneErrorLine) {
    for (const char* stored : {"[{\"gameName\":", "{}", "[\"Knots\"]"}) {
        prefs.SetString("DownloadedItems", stored);
        Launch("/cp/missing.json");
        EXPECT_EQ(LinesStartingWith("\"DownloadedItems\" does not parse"), 1) << stored;
        EXPECT_TRUE(promo->downloadedItems.empty()) << stored;
        EXPECT_TRUE(picks.empty()) << stored;
        // The run must end before the store is replaced, since EndRun moves the scene's
        // preferences over this member and would undo the replacement. The log is cleared last, so
        // nothing written at quit reaches the next case.
        EndRun();
        prefs = engine::PrefsStore::InMemory();
        log->Clear();
    }
}

// While a level is played no video starts and the panel is out of the way; the next state
// starts one.
TEST_F(CrossPromoTest, NoVideoPlaysWhileALevelIsPlayed) {
    prefs.SetString("DownloadedItems",
                    Feed({FeedItem("Knots", "https://games.example.org/v/knots.mp4")}));
    Launch("/cp/missing.json");
    ASSERT_TRUE(promo->showing());
    // The checks follow with no frame in between, so the panel has to react within the state
    // change itself.
    flow->levelState.SetValue(Enums::LevelState::start);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(promo->showing());
    // The single pick is the one made at launch from the stored list; entering the level adds
    // none.
    EXPECT_EQ(picks.size(), 1u);
    RunPass();
    EXPECT_FALSE(player->isPlaying()) << "not even at the pass's end";
    flow->levelState.SetValue(Enums::LevelState::pass);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(promo->showing());
}

TEST_F(CrossPromoTest, ATapOpensTheChosenGamesStoreLinkAndReportsIt) {
    server.Serve("/v/knots.mp4", "KNOTS");
    server.Serve("/cp/cp.json", Feed({FeedItem("Knots", server.Url("/v/knots.mp4"))}));
    Launch();
    // Only the first frame has run and nothing was stored, so no game is chosen yet.
    tap->Click();
    EXPECT_TRUE(events->events.empty()) << "no video chosen yet: the tap does nothing";
    RunPass();
    tap->Click();
    // The cast is not checked at run time: it relies on the scene's opener being the recorder,
    // which collects links for the test to read.
    auto& opener =
        static_cast<engine::UrlRecorder&>(scene->GetSystem<engine::UrlOpening>().opener());
    EXPECT_EQ(opener.opened(), (std::vector<std::string>{"market://details?id=org.example.knots"}));
    ASSERT_EQ(events->events.size(), 1u);
    EXPECT_EQ(events->events[0],
              (std::vector<std::string>{"CPromo Click", "game_name=Knots",
                                        "url=market://details?id=org.example.knots"}));
}

// A link from the feed is opened only on the market or https scheme.
TEST_F(CrossPromoTest, AStoreLinkIsOpenedOnlyOnTheMarketOrHttpsScheme) {
    struct Case {
        const char* link;
        bool opened;
    };
    // The upper case scheme shows that case does not matter. A permitted scheme is not enough by
    // itself, though: the market link with spaces and a semicolon is refused, and so is https with
    // nothing after it.
    const Case cases[] = {
        {"market://details?id=org.example.knots", true},
        {"https://play.example.org/store/apps/details?id=x", true},
        {"MARKET://details?id=x", true},
        {"http://play.example.org/x", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"market://details?id=x; rm -rf ~", false},
        {"https://", false},
        {"", false},
    };
    Launch("/cp/missing.json");
    auto& opener =
        static_cast<engine::UrlRecorder&>(scene->GetSystem<engine::UrlOpening>().opener());
    for (const Case& c : cases) {
        // The list and the index are set directly, so a tap finds a chosen game without any feed
        // or download.
        promo->downloadedItems = {CrossPromoItem{"", "Game", c.link, "https://x.example/a.mp4"}};
        promo->currentItemIndex = 0;
        // The recorder keeps its links across the cases, so the difference in size tells what this
        // tap did.
        const std::size_t before = opener.opened().size();
        tap->Click();
        EXPECT_EQ(opener.opened().size() - before, c.opened ? 1u : 0u) << c.link;
    }
    // Of the ten links three are opened and seven refused, the empty one included, and each
    // refusal writes its own error line.
    EXPECT_EQ(LinesStartingWith("Cross promo: refused to open"), 7);
    EXPECT_EQ(events->events.size(), 3u) << "only an opened link is reported";
}

TEST_F(CrossPromoTest, DisablingAndDestroyingThePanelSaySo) {
    Launch("/cp/missing.json");
    promo->gameObject().SetActive(false);
    EXPECT_EQ(Lines("Cross promo disabled"), 1);
    // The object is already inactive at this point, and its destruction is still announced exactly
    // once.
    scene->Destroy(promo->gameObject());
    scene->Frame(1.0 / 60);
    EXPECT_EQ(Lines("Cross promo destroyed"), 1);
}

}  // namespace
