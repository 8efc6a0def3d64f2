/*
 * Turns the text of a run script into a list of commands, one for each line that holds more than a
 * comment. A line is cut into words, and its first word decides which further words are read and
 * how they are checked. Nothing is carried out here: values are range-checked and names compared
 * with fixed lists, so most mistakes surface before the game starts. The first bad line ends the
 * parsing with an error that names the file and line.
 */
#include "app/headless/run_script.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "sdk/review/review_error_code.h"

namespace app {

namespace {

using Kind = ScriptCommand::Kind;

// A wait for a condition gives up after this much game time unless told otherwise.
constexpr double kDefaultUntilTimeout = 600;
// The longest time a line may name: a day of game time.
constexpr double kMaxSeconds = 24 * 60 * 60;

// Cuts off everything from the first # on, even inside a word, and splits the rest at white space.
// A carriage return counts as white space, so files with Windows line ends read the same. A blank
// line gives no words.
std::vector<std::string> Words(const std::string& line) {
    std::string text = line.substr(0, line.find('#'));
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Reads the words of one line into a command. There must be at least one word, because the command
// name and several messages use the first without a check; RunScript::Parse() skips lines without
// any.
class LineParser {
public:
    LineParser(const std::string& file, int line, std::vector<std::string> words)
        : file_(file), line_(line), words_(std::move(words)) {}

    ScriptCommand Parse();

private:
    [[noreturn]] void Fail(const std::string& message) const {
        throw ScriptError(file_, line_, message);
    }
    // The way to reach a word that may be missing: the line is refused with a message saying what
    // was expected there.
    const std::string& Word(std::size_t i, const char* what) const {
        if (i >= words_.size()) Fail("'" + words_[0] + "' needs " + what);
        return words_[i];
    }
    // Refuses words left over after a complete command. It checks only for too many, since Word()
    // has already refused too few.
    void ExpectCount(std::size_t count) const {
        if (words_.size() > count)
            Fail("unexpected '" + words_[count] + "' after '" + words_[0] + "'");
    }
    double Time(std::size_t i) const;
    int Index(std::size_t i, const char* what) const;
    float Radii(std::size_t i) const;
    static bool IsNumber(const std::string& word, double& value);
    // Reads a target from word i on; returns the index after it.
    std::size_t Target(std::size_t i, PointerTarget& target) const;
    std::string OneOf(std::size_t i, const std::set<std::string>& choices, const char* what) const;
    long long DateTime(std::size_t i, bool utc) const;
    void ParseUntil(ScriptCommand& command) const;
    void ParseReview(ScriptCommand& command) const;

    // Kept as a reference, which holds because a parser lasts for a single Parse() call, within
    // the life of the caller's file name.
    const std::string& file_;
    int line_;
    std::vector<std::string> words_;
};

// A number is written in plain decimal: an optional minus, digits, and optionally a point
// followed by digits ("12", "0.5", "-3.25"). Forms such as ".5", "1e1", "0x3" or "inf" are
// refused here, so that every number of a script is read by this one rule.
bool LineParser::IsNumber(const std::string& word, double& value) {
    static const std::regex decimal(R"(-?[0-9]+(\.[0-9]+)?)");
    if (!std::regex_match(word, decimal)) return false;
    // Unlike stream reading, from_chars ignores the locale, so the decimal sign is a point
    // everywhere. A number too large for a double comes back as an error and is refused.
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size() && std::isfinite(value);
}

double LineParser::Time(std::size_t i) const {
    const std::string& word = Word(i, "a time in seconds");
    double value = 0;
    if (!IsNumber(word, value) || value < 0 || value > kMaxSeconds)
        Fail("bad time '" + word + "' (seconds, from 0 to " + std::to_string(int(kMaxSeconds)) +
             ")");
    return value;
}

// Digits alone are allowed, so "-1" and "2.0" are refused although IsNumber() takes them. The
// limit of 1e9 makes the conversion to int fit.
int LineParser::Index(std::size_t i, const char* what) const {
    const std::string& word = Word(i, what);
    double value = 0;
    const bool digitsOnly = word.find_first_not_of("0123456789") == std::string::npos;
    if (!digitsOnly || !IsNumber(word, value) || value > 1e9)
        Fail("bad " + std::string(what) + " '" + word + "' (a whole number from 0, in digits)");
    return int(value);
}

// The joystick's reach is a few radii; beyond a hundred a drag leaves any screen.
float LineParser::Radii(std::size_t i) const {
    const std::string& word = Word(i, "an offset in joystick radii");
    double value = 0;
    if (!IsNumber(word, value) || value < -100 || value > 100)
        Fail("bad offset '" + word + "' (joystick radii, from -100 to 100)");
    return float(value);
}

// Each form of target takes two words, so the returned index is where the rest of the command goes
// on. Anything that is neither a known word nor a number is refused.
std::size_t LineParser::Target(std::size_t i, PointerTarget& target) const {
    const std::string& kind = Word(i, "a target (button K, pin K, object NAME or X Y)");
    double x = 0, y = 0;
    if (kind == "button" || kind == "pin") {
        target.kind =
            kind == "button" ? PointerTarget::Kind::ColourButton : PointerTarget::Kind::Pin;
        target.index = Index(i + 1, kind == "button" ? "colour button index" : "pin index");
        return i + 2;
    }
    if (kind == "object") {
        target.kind = PointerTarget::Kind::Object;
        target.name = Word(i + 1, "an object name");
        return i + 2;
    }
    if (IsNumber(kind, x)) {
        const std::string& second = Word(i + 1, "a second pixel coordinate");
        if (!IsNumber(second, y)) Fail("bad pixel coordinate '" + second + "'");
        target.kind = PointerTarget::Kind::Pixel;
        target.x = float(x), target.y = float(y);
        return i + 2;
    }
    Fail("bad target '" + kind + "' (button K, pin K, object NAME or X Y)");
}

// Returns the word if it is among the choices. The set keeps them sorted, so the message lists
// them alphabetically.
std::string LineParser::OneOf(std::size_t i, const std::set<std::string>& choices,
                              const char* what) const {
    const std::string& word = Word(i, what);
    if (!choices.count(word)) {
        std::string list;
        for (const std::string& choice : choices) list += (list.empty() ? "" : ", ") + choice;
        Fail("unknown " + std::string(what) + " '" + word + "' (one of: " + list + ")");
    }
    return word;
}

// Gives the seconds from the start of 1970 to the written date and time, without applying any time
// zone. The utc form must end in Z and the other must not.
long long LineParser::DateTime(std::size_t i, bool utc) const {
    const char* form = utc ? "YYYY-MM-DDTHH:MM:SSZ" : "YYYY-MM-DDTHH:MM:SS";
    const std::string& word = Word(i, form);
    // The count of characters read starts at 0 and is set only if the whole pattern matched, so
    // comparing it with the word's length catches both a missing Z and trailing text.
    int y, mo, d, h, mi, s, used = 0;
    const char* pattern = utc ? "%4d-%2d-%2dT%2d:%2d:%2dZ%n" : "%4d-%2d-%2dT%2d:%2d:%2d%n";
    if (std::sscanf(word.c_str(), pattern, &y, &mo, &d, &h, &mi, &s, &used) != 6 ||
        used != int(word.size()))
        Fail("bad date-time '" + word + "' (" + form + ")");
    // The calendar check refuses dates such as 30 February, which the pattern alone would let
    // through.
    std::chrono::year_month_day date{std::chrono::year(y), std::chrono::month(unsigned(mo)),
                                     std::chrono::day(unsigned(d))};
    // The two-character fields can also read a minus sign, hence the tests below 0.
    if (!date.ok() || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0)
        Fail("bad date-time '" + word + "' (no such moment)");
    auto days = std::chrono::sys_days(date).time_since_epoch();
    // 1970-01-02T01:02:03 gives 86400 + 3600 + 120 + 3 = 90123.
    return std::chrono::duration_cast<std::chrono::seconds>(days).count() + h * 3600LL + mi * 60LL +
           s;
}

// Reads "until level 3 within 60" and its like. The value is kept as text for each condition, and
// for a level as a number too. A state has to be one of the known names, while a panel may have
// any name.
void LineParser::ParseUntil(ScriptCommand& command) const {
    command.word = OneOf(1, {"level", "panel", "state"}, "condition");
    command.argument = Word(2, "the value to wait for");
    if (command.word == "level") command.number = Index(2, "level index");
    if (command.word == "state")
        OneOf(2, {"pause", "start", "stageend", "pass", "fail"}, "level state");
    command.seconds = kDefaultUntilTimeout;
    // Without "within" there are at most three words here, so no check for extra ones is needed.
    if (words_.size() > 3) {
        OneOf(3, {"within"}, "word");
        command.seconds = Time(4);
        ExpectCount(5);
    }
}

void LineParser::ParseReview(ScriptCommand& command) const {
    command.word = OneOf(1, {"close", "launch-error", "request-error", "sheet"}, "review control");
    if (command.word == "launch-error" || command.word == "request-error") {
        command.argument = Word(2, "an error code's name");
        // The name for no error is a valid code, but it is refused because these two controls ask
        // for a failure.
        if (!sdk::ParseReviewErrorCode(command.argument) ||
            command.argument == sdk::ReviewErrorName(sdk::ReviewErrorCode::NoError))
            Fail("unknown review error '" + command.argument + "' (one of: " +
                 sdk::ReviewErrorNames() + ")");
        ExpectCount(3);
    } else {
        ExpectCount(2);
    }
}

// Fills in the fields that belong to the command's kind and leaves the others at their defaults. A
// new command needs its own branch with a closing ExpectCount(), or stray words after it would go
// unnoticed.
ScriptCommand LineParser::Parse() {
    ScriptCommand command;
    command.line = line_;
    const std::string& name = words_[0];
    // "run" is another spelling of "wait"; "at" has a kind of its own, though it reads its time
    // the same way.
    if (name == "at" || name == "wait" || name == "run") {
        command.kind = name == "at" ? Kind::At : Kind::Wait;
        command.seconds = Time(1);
        ExpectCount(2);
    } else if (name == "level") {
        command.kind = Kind::Level;
        command.number = Index(1, "level index");
        ExpectCount(2);
    } else if (name == "tap") {
        command.kind = Kind::Tap;
        // A tap names its object directly, without the word "object" that the other pointer
        // commands need.
        command.target.kind = PointerTarget::Kind::Object;
        command.target.name = Word(1, "an object name");
        ExpectCount(2);
    } else if (name == "press" || name == "move") {
        command.kind = name == "press" ? Kind::Press : Kind::Move;
        // The index after the target equals the number of words the line may have.
        ExpectCount(Target(1, command.target));
    } else if (name == "release") {
        command.kind = Kind::Release;
        ExpectCount(1);
    } else if (name == "hold") {
        command.kind = Kind::Hold;
        std::size_t next = Target(1, command.target);
        command.seconds = Time(next);
        ExpectCount(next + 1);
    } else if (name == "drag") {
        command.kind = Kind::Drag;
        // In "drag button 0 pin 5 2" the first target ends before word 3 and the second before
        // word 5, which is the time, so six words are expected.
        std::size_t next = Target(1, command.target);
        next = Target(next, command.to);
        command.seconds = Time(next);
        ExpectCount(next + 1);
    } else if (name == "key") {
        command.kind = Kind::Key;
        command.word = Word(1, "a key (a letter or a digit)");
        // The cast is needed because isalnum() is undefined for negative values, which a plain
        // char can hold.
        if (command.word.size() != 1 || !std::isalnum(static_cast<unsigned char>(command.word[0])))
            Fail("bad key '" + command.word + "' (a letter or a digit, such as A, X, M or S)");
        ExpectCount(2);
    } else if (name == "wheel") {
        command.kind = Kind::Wheel;
        const bool up = OneOf(1, {"down", "up"}, "wheel direction") == "up";
        // The direction becomes the sign: "wheel down 3" is stored as -3.
        command.number = Index(2, "notches") * (up ? 1 : -1);
        ExpectCount(3);
    } else if (name == "app") {
        command.kind = Kind::App;
        command.word = OneOf(1, {"pause", "quit", "relaunch", "resume"}, "app event");
        ExpectCount(2);
    } else if (name == "clock") {
        command.kind = Kind::Clock;
        command.word = OneOf(1, {"local", "wall"}, "clock");
        // Only the wall clock is given in UTC, so only its date-time ends in Z.
        command.epochSeconds = DateTime(2, command.word == "wall");
        ExpectCount(3);
    } else if (name == "ad") {
        command.kind = Kind::Ad;
        command.word =
            OneOf(1, {"audio", "auto", "close", "fault", "fill", "finish", "refuse"}, "ad control");
        if (command.word == "fault") {
            command.argument = OneOf(2, {"late", "never", "none", "twice"}, "ad fault");
            // The -1 stands for no time given; it cannot be mistaken for a written one, as Time()
            // refuses values below 0.
            command.seconds = -1;
            if (command.argument == "late" && words_.size() > 3) command.seconds = Time(3);
            ExpectCount(command.argument == "late" ? 4 : 3);
        } else if (command.word == "fill" || command.word == "auto") {
            command.argument = OneOf(2, {"off", "on"}, "switch");
            ExpectCount(3);
        } else if (command.word == "audio") {
            command.argument = OneOf(2, {"click", "off", "on"}, "audio ad control");
            ExpectCount(3);
        } else {
            ExpectCount(2);
        }
    } else if (name == "play") {
        command.kind = Kind::Play;
        command.word = OneOf(1, {"off", "on"}, "switch");
        ExpectCount(2);
    } else if (name == "screenshot") {
        command.kind = Kind::Screenshot;
        command.word = Word(1, "a PNG file's path");
        ExpectCount(2);
    } else if (name == "joystick") {
        command.kind = Kind::Joystick;
        command.word = OneOf(1, {"drag", "release"}, "joystick action");
        if (command.word == "drag") {
            command.radiiX = Radii(2);
            command.radiiY = Radii(3);
            ExpectCount(4);
        } else {
            ExpectCount(2);
        }
    } else if (name == "remote") {
        command.kind = Kind::Remote;
        command.word = OneOf(1, {"set", "unset"}, "remote change");
        command.remoteKey = OneOf(2, {"a_adinterval", "adinterval", "audioads", "autoadinterval"},
                                  "remote configuration key");
        if (command.word == "set") {
            // A text as the remote side holds it, not a script number: any word goes.
            command.remoteValue = Word(3, "the value's text");
            ExpectCount(4);
        } else {
            ExpectCount(3);
        }
    } else if (name == "until") {
        command.kind = Kind::Until;
        ParseUntil(command);
    } else if (name == "network") {
        command.kind = Kind::Network;
        command.word = OneOf(1, {"auto", "off", "on"}, "reachability");
        ExpectCount(2);
    } else if (name == "review") {
        command.kind = Kind::Review;
        ParseReview(command);
    } else {
        Fail("unknown command '" + name + "'");
    }
    return command;
}

}  // namespace

RunScript RunScript::Parse(const std::string& text, const std::string& file) {
    RunScript script{file, {}};
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines are counted too, so the number in a message matches the line in
        // the file.
        ++number;
        std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        script.commands.push_back(LineParser(file, number, std::move(words)).Parse());
    }
    return script;
}

RunScript RunScript::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError(path, 0, "cannot read the script file");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

}  // namespace app
