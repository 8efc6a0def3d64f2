// Remote configuration values: the input's lines are the four ad keys' values as the remote side
// sets them ("adinterval", "autoadinterval", "audioads", "a_adinterval"). Each is checked against
// a plain reading of a whole number, then all are delivered through the analytics stand-ins to
// one of the game's three remote readers, which writes them into the ad components; the scene
// then runs on with what they wrote.

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/json.h"
#include "fuzz_support.h"
#include "game/ads/remote/remote_ad_settings.h"
#include "tests/game/ads/remote/remote_reader_scene.h"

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

// One of the three readers on the readers' test scene, its stand-ins holding `remoteValues`.
// Gives the interstitial interval the ad manager ends with.
int RunReader(unsigned reader, const engine::Json& remoteValues) {
    using game::testing_remote::Reader;
    game::testing_remote::RemoteReaderScene run(static_cast<Reader>(reader % 3), remoteValues);
    // Long enough for the readers' retries and a few countdown and audio periods.
    run.Run(30.0);
    return run.ads->adsShownInterval;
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
