#pragma once
// A headless run's script: a plain-text file of timed events, one a line (the language is
// described in docs/headless.md). Parsing checks every line's command, numbers and form; a
// fault is a ScriptError naming the file and the line.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

// A bad script line: "FILE:LINE: message".
class ScriptError : public std::runtime_error {
public:
    ScriptError(const std::string& file, int line, const std::string& message)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + message) {}
};

// Where the pointer goes.
struct PointerTarget {
    enum class Kind { ColourButton, Pin, Object, Pixel };
    Kind kind = Kind::Pixel;
    int index = 0;       // ColourButton, Pin
    std::string name;    // Object: a UI field name or a scene object's name
    float x = 0, y = 0;  // Pixel: origin at the lower left
};

struct ScriptCommand {
    // at / wait / run are timing; the rest act on the game at the moment reached.
    enum class Kind {
        At,
        Wait,
        Level,
        Tap,
        Press,
        Move,
        Release,
        Hold,
        Drag,
        Key,
        Wheel,
        App,
        Clock,
        Ad,
        Play,
        Until,
        Screenshot,
        Joystick,
        Network,
        Review,
        Remote
    };
    Kind kind = Kind::Wait;
    int line = 0;
    double seconds = 0;          // At, Wait, Hold, Drag (duration), Until (time-out)
    int number = 0;              // Level, Until level: the level index; Wheel: notches (up > 0)
    std::string word;            // App, Clock, Ad, Play, Until, Joystick: the sub-command; Key: the key;
                                 // Screenshot: the file's path; Network: auto/on/off;
                                 // Review: the sub-command
    std::string argument;        // Ad fill: on/off; Until: the value looked for; Review: the
                                 // error code's name
    long long epochSeconds = 0;  // Clock: the moment given, read as UTC
    PointerTarget target;        // Tap (Object), Press, Move, Hold, Drag (from)
    PointerTarget to;            // Drag
    float radiiX = 0, radiiY = 0;  // Joystick drag: the finger's offset in base radii
    std::string remoteKey;       // Remote: the remote configuration key
    std::optional<std::string> remoteValue;  // Remote set: its text; unset: none
};

struct RunScript {
    std::string file;
    std::vector<ScriptCommand> commands;

    // Throws ScriptError for a bad line, or (line 0) for a file that cannot be read.
    static RunScript Load(const std::string& path);
    static RunScript Parse(const std::string& text, const std::string& file);
};

}  // namespace app
