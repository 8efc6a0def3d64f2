// Remote configuration values: each line of the input is one value as an SDK hands it out, read
// by the rule the remote readers apply to the four ad keys.

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "game/ads/remote/remote_ad_settings.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    std::string_view rest = fuzz::AsText(data, size);
    while (true) {
        const auto end = rest.find('\n');
        const std::string_view value = rest.substr(0, end);
        fuzz::Require(game::RemoteAdSettings::ParseNumber(value) == ReferenceNumber(value),
                      "a remote value reads as another number than it says");
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return 0;
}
