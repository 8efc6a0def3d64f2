#pragma once
// The cross-promotion panel: a small video advertising one of our other games, whose tap opens
// that game's store page.
//
// Each time the panel is enabled, one feed pass runs: the feed (a JSON array of promoted games)
// is fetched; every game whose video address is new is downloaded once into the data folder's
// promo/ folder and appended to downloadedItems, a known one has its links refreshed; each of
// these picks a random downloaded video anew. The list is kept under "DownloadedItems" at every
// pause and at quit. A pick never starts a video while a level is played, and the panel hides
// while one is.
//
// What comes from the feed is outside input: a video's file name that could leave the promo
// folder is refused (VideoFileName), a link is opened only on the market or https scheme, and
// every download has its size and time limits (the request templates below).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/web_request.h"
#include "engine/reactive/subscription_bag.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "game/flow/level_flow.h"
#include "game/services/promo/cross_promo_item.h"

namespace engine {
class UiButton;
class VideoPlayer;
}  // namespace engine

namespace game {

class CrossPromoManager : public engine::Component {
public:
    static constexpr const char* kShowCalledLine = "Show Random Video Func Called";
    static constexpr const char* kShowingLine = "Random video showing";
    static constexpr const char* kFeedFailedLine = "Failed to download cross promo JSON: ";
    static constexpr const char* kVideoFailedLine = "Failed to download video file: ";
    static constexpr const char* kDisabledLine = "Cross promo disabled";
    static constexpr const char* kDestroyedLine = "Cross promo destroyed";
    static constexpr const char* kClickEvent = "CPromo Click";
    static constexpr const char* kNoFeedLine = "Cross promo: no feed address; nothing fetched";
    static constexpr const char* kDefaultFeedUrl = "https://games.example.org/cp/cp.json";
    static constexpr std::size_t kFeedMaxBytes = std::size_t{256} << 10;
    static constexpr std::size_t kVideoMaxBytes = std::size_t{20} << 20;
    static constexpr const char* kDefaultIphoneLink =
        "itms-apps://itunes.apple.com/app/id0000000000";
    static constexpr const char* kDefaultAndroidLink = "market://details?id=org.example.beads";

    engine::ComponentRef<engine::UiButton> marketButton;
    // Empty: no feed pass.
    std::string crossPromoUrl = kDefaultFeedUrl;
    double downloadInterval = 45;
    std::vector<CrossPromoItem> downloadedItems;
    std::int32_t currentItemIndex = -1;
    engine::ComponentRef<engine::VideoPlayer> videoPlayer;
    // The panel's visible part (the video's screen), hidden while a level is played.
    engine::ObjectRef screen;
    // What a feed item's missing members read as (the default store links).
    CrossPromoItem itemDefaults{kDefaultIphoneLink, "", kDefaultAndroidLink, ""};
    // The limits of the feed's and the videos' downloads (their url is filled per request).
    engine::WebRequest feedRequest{"", kFeedMaxBytes};
    engine::WebRequest videoRequest{"", kVideoMaxBytes};
    // The wait between two feed items whose video is already on the device.
    double itemPause = 0.01;
    // Wired by the kit's install step.
    engine::ComponentRef<LevelFlow> _flow;
    // Picks an index below the count given; a fixed-seed generator unless set.
    std::function<int(int count)> pickIndex;

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    void ShowRandomVideo();
    void OnMarketTapped();
    engine::Routine DownloadFilesRoutine();

    // Whether a store link may be opened: the market or https scheme, one plain address.
    static bool MayOpenLink(const std::string& link);
    // The video file of an item on this machine; empty when its name is refused or there is no
    // data folder.
    std::string VideoPathOf(const CrossPromoItem& item) const;
    // Whether the panel shows a video now.
    bool showing() const;

private:
    void LoadDownloadedItems();
    void StoreDownloadedItems();
    void OnLevelState(Enums::LevelState state);
    void HideVideo();
    // Downloads one new game's video; true when it was kept.
    bool KeepVideo(const CrossPromoItem& item, const std::string& fileName,
                   const std::string& bytes);
    CrossPromoItem* FindDownloaded(const std::string& videoUrl);
    int PickIndex(int count);

    engine::SubscriptionBag subscriptions_;
    std::uint32_t seed_ = 1;
};

}  // namespace game
