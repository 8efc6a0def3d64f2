/*
 * Formats a time as UTC with strftime; text that does not fit the 64-byte buffer comes back empty.
 */
#include "engine/time/time_format.h"

#include <ctime>

namespace engine {

std::string FormatUtc(WallTime time, const char* format) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[64];
    std::size_t length = std::strftime(text, sizeof text, format, &parts);
    return std::string(text, length);
}

}  // namespace engine
