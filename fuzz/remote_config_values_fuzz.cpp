// Remote configuration values: the input's lines are the four ad keys' values as the remote side
// sets them ("adinterval", "autoadinterval", "audioads", "a_adinterval"). Each is checked against
// a plain reading of a whole number, then all are delivered through the analytics stand-ins to
// one of the game's three remote readers, which writes them into the ad components; the scene
// then runs on with what they wrote.

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/storage/json.h"
#include "fuzz_support.h"
#include "game/ads/ad_manager.h"
#include "game/ads/audio/odeo_ads.h"
#include "game/ads/countdown/ingame_ads.h"
#include "game/ads/remote/bb_remote_config.h"
#include "game/ads/remote/ga_ab_manager.h"
#include "game/ads/remote/ga_remote_config.h"
#include "game/ads/remote/remote_ad_settings.h"
#include "game/analytics/log_manager.h"
#include "sdk/analytics/analytics_sdks.h"
#include "sdk/analytics/custom_event_analytics_stand_in.h"
#include "sdk/analytics/event_line_writer.h"
#include "sdk/analytics/progression_analytics_stand_in.h"
#include "sdk/analytics/remote_config_source.h"

namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";

// A plain second reading of a 32-bit signed decimal with blanks around it.
std::optional<int> ReferenceNumber(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    std::string_view number = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    std::string_view digits = number;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
        digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    const std::string owned(number);
    errno = 0;
    const long long value = std::strtoll(owned.c_str(), nullptr, 10);
    if (errno == ERANGE || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (true) {
        const auto end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return lines;
        text.remove_prefix(end + 1);
    }
}

// The ad manager's object with its audio ads and one remote reader, the logging hub and the
// in-game countdown, on the offline analytics stand-ins holding `remoteValues`. Gives the
// interstitial interval the ad manager ends with.
int RunReader(unsigned reader, const engine::Json& remoteValues) {
    engine::Scene scene;
    auto& sdks = scene.GetSystem<sdk::AnalyticsSdks>();
    sdk::RemoteConfigSource source(engine::ToJsonText(remoteValues), {});
    sdk::Poster post = [&scene](std::function<void()> work) {
        scene.mainThread().Post(std::move(work));
    };
    sdks.Use(std::static_pointer_cast<sdk::IProgressionAnalytics>(
        std::make_shared<sdk::ProgressionAnalyticsStandIn>(sdk::EventLineWriter::Discarding(),
                                                           source, post)));
    sdks.Use(std::make_shared<sdk::CustomEventAnalyticsStandIn>(sdk::EventLineWriter::Discarding(),
                                                                source, post));
    scene.CreateObject("LogManager").AddComponent<game::LogManager>();
    engine::GameObject& adObject = scene.CreateObject("AdManager");
    adObject.AddComponent<game::AdManager>();
    adObject.AddComponent<game::OdeoAds>();
    switch (reader % 3) {
        case 0:
            adObject.AddComponent<game::BB_RemoteConfig>();
            break;
        case 1:
            adObject.AddComponent<game::GA_RemoteConfig>();
            break;
        default:
            adObject.AddComponent<game::GA_AB_Manager>();
            break;
    }
    scene.CreateObject("Screen").AddComponent<game::IngameAds>();
    scene.Load();
    // Long enough for the readers' retries and a few countdown and audio periods.
    scene.Advance(30.0, 0.25);
    return adObject.GetComponent<game::AdManager>()->adsShownInterval;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::vector<std::string_view> values = Lines(fuzz::AsText(data, size));
    for (std::string_view value : values)
        fuzz::Require(game::RemoteAdSettings::ParseNumber(value) == ReferenceNumber(value),
                      "a remote value reads as another number than it says");
    const char* keys[] = {
        game::RemoteAdSettings::kAdInterval, game::RemoteAdSettings::kAutoAdInterval,
        game::RemoteAdSettings::kAudioAds, game::RemoteAdSettings::kAudioAdInterval};
    engine::Json remoteValues = engine::Json::object();
    for (std::size_t i = 0; i < 4 && i < values.size(); ++i)
        remoteValues[keys[i]] = std::string(values[i]);
    const int interval = RunReader(static_cast<unsigned>(size), remoteValues);
    // Every reader writes an interstitial interval that is a whole number other than "not set".
    const std::optional<int> asked = values.empty() ? std::nullopt : ReferenceNumber(values[0]);
    if (asked && *asked != -1)
        fuzz::Require(interval == *asked, "the remote interstitial interval was not applied");
    return 0;
}
