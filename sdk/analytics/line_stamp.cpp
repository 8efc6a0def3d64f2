/*
 * Wraps a sink so that each JSON object line gains the time, game time and session fields before
 * it is passed on. The clocks are read when a line is written, not when the sink is made.
 */
#include "sdk/analytics/line_stamp.h"

#include <chrono>
#include <cstdio>

#include "engine/storage/json.h"
#include "engine/time/time_format.h"

namespace sdk {

std::string LineStamp::IsoUtcMillis(engine::WallTime time) {
    using namespace std::chrono;
    // Rounding down keeps the remainder within 0 to 999 ms even before 1970: -0.25 s becomes
    // second -1 plus 750 ms.
    auto wholeSeconds = floor<seconds>(time);
    auto millis = duration_cast<milliseconds>(time - wholeSeconds).count();
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03d", static_cast<int>(millis));
    return engine::FormatUtc(wholeSeconds, "%Y-%m-%dT%H:%M:%S") + fraction + "Z";
}

std::string LineStamp::Fields() const {
    engine::Json fields = engine::Json::object();
    fields["time"] = wallNow ? IsoUtcMillis(wallNow()) : std::string();
    fields["gameTime"] = gameTime ? gameTime() : 0.0;
    fields["session"] = sessionId;
    std::string text = engine::ToJsonText(fields);
    // Cuts off the outer braces so the fields can be joined into another object.
    return text.substr(1, text.size() - 2);
}

LineSink LineStamp::Stamped(LineSink sink, LineStamp stamp) {
    return [sink = std::move(sink), stamp = std::move(stamp)](const std::string& line) {
        // A line is a JSON object: the stamp goes in right after its opening brace.
        if (line.size() < 2 || line.front() != '{') {
            sink(line);
            return;
        }
        std::string rest = line.substr(1);
        // The comma is left out for an empty object: "{}" leaves only "}" as the rest, and a comma
        // before it would be invalid JSON.
        sink("{" + stamp.Fields() + (rest == "}" ? "" : ",") + rest);
    };
}

}  // namespace sdk
