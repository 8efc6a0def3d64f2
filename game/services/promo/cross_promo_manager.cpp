/*
 * Fetches a list of promoted games, keeps their videos on the device and plays one of them outside
 * of played levels. OnEnable starts the download routine; OnStart reads the stored list and
 * subscribes to the level state. Both the routine and the level state lead to ShowRandomVideo,
 * which picks from downloadedItems and records the pick in currentItemIndex, and a tap opens the
 * store link of that item. downloadedItems is the shared state: the routine appends an entry only
 * after its video file was written, and the list is saved on pause and on quit.
 */
#include "game/services/promo/cross_promo_manager.h"

#include <algorithm>
#include <cctype>
#include <random>

#include "engine/io/url_opening.h"
#include "engine/io/web_requests.h"
#include "engine/log/log.h"
#include "engine/present/ui_button.h"
#include "engine/present/video_player.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/analytics/log_manager.h"
#include "game/flow/wiring.h"
#include "game/services/promo/video_file_name.h"
#include "game/shared/button_binding.h"
#include "game/shared/stored_keys.h"

namespace game {

namespace {

// Returns the part before the first "://" in lower case, so that "HTTPS" compares equal to
// "https"; a link without that separator has an empty scheme, which MayOpenLink refuses.
std::string SchemeOf(const std::string& link) {
    const auto colon = link.find("://");
    if (colon == std::string::npos) return "";
    std::string scheme = link.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

// One log line from its pieces (appended one by one, which also keeps GCC 12's false
// array-bounds warning on chained concatenations away).
std::string Line(std::initializer_list<std::string_view> pieces) {
    std::string line;
    for (std::string_view piece : pieces) line.append(piece);
    return line;
}

}  // namespace

bool CrossPromoManager::MayOpenLink(const std::string& link) {
    const std::string scheme = SchemeOf(link);
    if (scheme != "market" && scheme != "https") return false;
    if (link.size() <= scheme.size() + 3) return false;
    return std::none_of(link.begin(), link.end(),
                        [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

void CrossPromoManager::OnEnable() {
    StartRoutine(DownloadFilesRoutine());
}

void CrossPromoManager::OnStart() {
    LoadDownloadedItems();
    BindClick(marketButton, *this, &CrossPromoManager::OnMarketTapped);
    // The flow has to be wired before this point, since the subscription is made only here.
    // Without it the stored list and the tap are still set up.
    LevelFlow* flow = _flow.Get();
    if (!flow) {
        Unwired("CrossPromoManager", "_flow", "no video follows the level state");
        return;
    }
    subscriptions_.Add(
        flow->state().Subscribe([this](const Enums::LevelState& state) { OnLevelState(state); }));
}

void CrossPromoManager::OnDisable() {
    engine::Log::Info(kDisabledLine);
}

void CrossPromoManager::OnDestroy() {
    engine::Log::Info(kDestroyedLine);
}

void CrossPromoManager::OnAppPause(bool paused) {
    if (paused) StoreDownloadedItems();
}

void CrossPromoManager::OnAppQuit() {
    StoreDownloadedItems();
}

void CrossPromoManager::LoadDownloadedItems() {
    const std::string stored = StoredKeys::kDownloadedItems.Read(scene().prefs());
    if (stored.empty()) return;
    std::string error;
    // A list that parses replaces downloadedItems whole, with itemDefaults filling members an
    // entry lacks; a text that does not parse leaves the list untouched.
    if (auto items = CrossPromoItem::ParseList(stored, itemDefaults, error)) {
        downloadedItems = std::move(*items);
        return;
    }
    engine::Log::Error(Line({"\"", StoredKeys::kDownloadedItems.name, "\" does not parse (", error,
                             "); starting with no downloaded games"}));
}

void CrossPromoManager::StoreDownloadedItems() {
    StoredKeys::kDownloadedItems.Write(scene().prefs(),
                                       CrossPromoItem::ListToText(downloadedItems));
}

// While a level is played the panel is out of the way; every state picks anew.
void CrossPromoManager::OnLevelState(Enums::LevelState state) {
    // At a level start the panel is hidden and the call below returns early, because
    // ShowRandomVideo checks for the same state.
    if (state == Enums::LevelState::start) HideVideo();
    ShowRandomVideo();
}

void CrossPromoManager::HideVideo() {
    if (engine::VideoPlayer* player = videoPlayer.Get()) player->Stop();
    if (engine::GameObject* shown = screen.Get()) shown->SetActive(false);
}

void CrossPromoManager::ShowRandomVideo() {
    engine::Log::Info(kShowCalledLine);
    LevelFlow* flow = _flow.Get();
    if (flow && flow->state().Value() == Enums::LevelState::start) return;
    if (downloadedItems.empty()) return;
    const int count = static_cast<int>(downloadedItems.size());
    engine::Log::Info(Line({kShowingLine, std::to_string(count)}));
    // pickIndex can be set from outside, so its result is forced into the list: with 3 items a
    // pick of 7 becomes 2 and -1 becomes 0.
    currentItemIndex = std::clamp(PickIndex(count), 0, count - 1);
    engine::VideoPlayer* player = videoPlayer.Get();
    if (!player) {
        Unwired("CrossPromoManager", "videoPlayer", "no video plays");
        return;
    }
    player->SetUrl(VideoPathOf(downloadedItems[currentItemIndex]));
    player->Play();
    if (engine::GameObject* shown = screen.Get()) shown->SetActive(true);
}

// Without a pickIndex, each pick seeds a fresh generator with the next number, 1, 2, 3 and so on,
// so a new component repeats the same picks for the same counts. The count must be at least 1, or
// the range 0 to count - 1 is invalid; ShowRandomVideo returns on an empty list before it gets
// here.
int CrossPromoManager::PickIndex(int count) {
    if (pickIndex) return pickIndex(count);
    std::mt19937 random(seed_++);
    return std::uniform_int_distribution<int>(0, count - 1)(random);
}

std::string CrossPromoManager::VideoPathOf(const CrossPromoItem& item) const {
    std::string refusal;
    const std::optional<std::string> name = VideoFileName::From(item.videoUrl, refusal);
    engine::DataFolder* folder = scene().dataFolder();
    if (!name || !folder) return "";
    const auto path = folder->File(VideoFileName::InDataFolder(*name));
    return path ? path->string() : "";
}

bool CrossPromoManager::showing() const {
    const engine::VideoPlayer* player = videoPlayer.Get();
    const engine::GameObject* shown = screen.Get();
    return player && player->isPlaying() && (!shown || shown->activeInHierarchy());
}

void CrossPromoManager::OnMarketTapped() {
    // currentItemIndex is -1 until the first pick, so an earlier tap does nothing.
    if (currentItemIndex < 0 || currentItemIndex >= static_cast<int>(downloadedItems.size()))
        return;
    const CrossPromoItem& item = downloadedItems[currentItemIndex];
    if (!MayOpenLink(item.androidLink)) {
        engine::Log::Error(Line({"Cross promo: refused to open \"", item.androidLink,
                                 "\": only market and https links are opened"}));
        return;
    }
    if (!scene().GetSystem<engine::UrlOpening>().Open(item.androidLink))
        engine::Log::Warning(
            Line({"Cross promo: the platform could not open \"", item.androidLink, "\""}));
    // The click is reported even when the platform could not open the link, but not when the link
    // was refused above.
    if (LogManager* hub = LogManager::instance.Get())
        hub->LogCustomEvent(
            kClickEvent, {Line({"game_name=", item.gameName}), Line({"url=", item.androidLink})});
    else
        engine::Log::Error(Line({kClickEvent, " found no logging hub; not reported"}));
}

// The pointer goes into downloadedItems, so adding to the list or replacing it can invalidate it;
// use it at once and do not hold it over a co_await.
CrossPromoItem* CrossPromoManager::FindDownloaded(const std::string& videoUrl) {
    auto found =
        std::find_if(downloadedItems.begin(), downloadedItems.end(),
                     [&](const CrossPromoItem& item) { return item.videoUrl == videoUrl; });
    return found == downloadedItems.end() ? nullptr : &*found;
}

bool CrossPromoManager::KeepVideo(const CrossPromoItem& item, const std::string& fileName,
                                  const std::string& bytes) {
    engine::DataFolder* folder = scene().dataFolder();
    if (!folder) {
        engine::Log::Error(Line({kVideoFailedLine, "there is no data folder"}));
        return false;
    }
    // Written to a temporary name beside it and renamed into place: never half a file.
    if (!folder->WriteFile(VideoFileName::InDataFolder(fileName), bytes)) return false;
    // The item joins the list only after its file was written, so a failed write leaves it unknown
    // and a later pass that lists it tries again.
    downloadedItems.push_back(item);
    return true;
}

engine::Routine CrossPromoManager::DownloadFilesRoutine() {
    if (crossPromoUrl.empty()) {
        engine::Log::Info(kNoFeedLine);
        co_return;
    }
    auto& web = scene().GetSystem<engine::WebRequests>();
    engine::WebRequest feed = feedRequest;
    feed.url = crossPromoUrl;
    auto feedGet = web.Get(feed);
    // Awaited as named objects: GCC 12 mishandles an awaited temporary that owns a closure.
    engine::WaitUntil feedDone{[feedGet] { return feedGet->done(); }};
    co_await feedDone;

    // After a failed fetch or parse this stays empty, the loop does nothing and the routine goes
    // on to the steps after it.
    std::vector<CrossPromoItem> items;
    if (!feedGet->response().ok) {
        engine::Log::Error(Line({kFeedFailedLine, feedGet->response().error}));
    } else {
        std::string error;
        if (auto parsed = CrossPromoItem::ParseList(feedGet->response().body, itemDefaults, error))
            items = std::move(*parsed);
        else
            engine::Log::Error(Line({"Cross promo feed does not parse (", error, "); pass ended"}));
    }

    for (const CrossPromoItem& item : items) {
        // The lookup runs against the live list, so a second feed entry with the same video
        // address finds the one just kept and refreshes it instead of downloading again.
        if (!item.videoUrl.empty() && !FindDownloaded(item.videoUrl)) {
            std::string refusal;
            const std::optional<std::string> name = VideoFileName::From(item.videoUrl, refusal);
            if (!name) {
                engine::Log::Error(
                    Line({"Cross promo: refused the video \"", item.videoUrl, "\": ", refusal}));
                continue;
            }
            engine::WebRequest video = videoRequest;
            video.url = item.videoUrl;
            auto videoGet = web.Get(video);
            engine::WaitUntil videoDone{[videoGet] { return videoGet->done(); }};
            co_await videoDone;
            if (!videoGet->response().ok)
                engine::Log::Error(Line({kVideoFailedLine, videoGet->response().error}));
            else if (KeepVideo(item, *name, videoGet->response().body))
                ShowRandomVideo();
            continue;
        }
        if (CrossPromoItem* known = FindDownloaded(item.videoUrl)) {
            *known = item;
            ShowRandomVideo();
        }
        co_await engine::WaitForSeconds{itemPause};
    }

    // A list of exactly one game gets a pick here even when the feed failed, for example when that
    // game was read from storage.
    if (downloadedItems.size() == 1) ShowRandomVideo();
    co_await engine::WaitForSeconds{downloadInterval};
}

}  // namespace game
