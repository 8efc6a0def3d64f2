/*
 * Supplies wall and local time, either from the system clock or from a manual clock that Advance
 * moves.
 */
#include "engine/time/time_source.h"

#include <ctime>

namespace engine {

using namespace std::chrono;

WallTime SystemTimeSource::WallNow() const {
    return system_clock::now();
}

LocalDateTime SystemTimeSource::LocalNow() const {
    std::time_t now = system_clock::to_time_t(system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so 126 and 0 mean January 2026.
    auto day = local_days{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
    return day + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}

ManualTimeSource::ManualTimeSource(WallTime start, seconds utcOffset)
    : now_(start), utcOffset_(utcOffset) {}

WallTime ManualTimeSource::DefaultStart() {
    return sys_days{year{2026} / January / 1} + hours{12};
}

LocalDateTime ManualTimeSource::LocalNow() const {
    // floor rounds to the earlier second even before 1970, where a cast would round towards zero.
    auto utc = floor<seconds>(now_);
    return LocalDateTime{utc.time_since_epoch() + utcOffset_};
}

void ManualTimeSource::Advance(double unscaledSeconds) {
    now_ += duration_cast<system_clock::duration>(duration<double>(unscaledSeconds));
}

}  // namespace engine
