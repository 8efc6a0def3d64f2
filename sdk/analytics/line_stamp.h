#pragma once
// What every recorded line of the SDK stand-ins carries besides its call or event, so a run can
// be audited in order and the lines could feed an event pipeline as they are:
//   "time"     the wall-clock moment, UTC, ISO 8601 with milliseconds ("2026-01-01T12:00:00.250Z")
//   "gameTime" the game's own time in seconds
//   "session"  the id of this launch
// The fields come first in the line, before "call" or "event".

#include <functional>
#include <string>

#include "engine/time/time_source.h"
#include "sdk/analytics/event_line_writer.h"

namespace sdk {

struct LineStamp {
    std::function<engine::WallTime()> wallNow;
    std::function<double()> gameTime;
    std::string sessionId;

    // A sink that stamps each line (a JSON object) before passing it on to `sink`.
    static LineSink Stamped(LineSink sink, LineStamp stamp);
    // UTC, ISO 8601 with milliseconds.
    static std::string IsoUtcMillis(engine::WallTime time);
    // The leading fields of a line, without braces.
    std::string Fields() const;
};

}  // namespace sdk
