#pragma once
// Wall-clock moments as text, in UTC so the text does not depend on the device's time zone.

#include <string>

#include "engine/time/time_source.h"

namespace engine {

// strftime-style format, e.g. "%Y-%m-%d %H:%M:%S".
std::string FormatUtc(WallTime time, const char* format);

}  // namespace engine
