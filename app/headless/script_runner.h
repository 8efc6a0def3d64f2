#pragma once
// Plays a run script against a headless run, command after command, frame by frame. A command
// that names something the game does not have is a ScriptError (the script is wrong); a wait
// that times out is a ScriptTimeout (the game did not do what the script expected).

#include <functional>
#include <glm/vec2.hpp>
#include <stdexcept>
#include <string>

#include "app/headless/run_script.h"

namespace app {

class RunSession;

class ScriptTimeout : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Saves what the window shows as a PNG at the given path; returns an error text, empty when saved.
using ScreenshotSaver = std::function<std::string(const std::string& path)>;

class ScriptRunner {
public:
    // Without a saver (headless) the screenshot command fails: there is nothing to capture.
    ScriptRunner(RunSession& run, const RunScript& script, ScreenshotSaver screenshot = {})
        : run_(run), script_(script), screenshot_(std::move(screenshot)) {}
    void Run();

private:
    void Execute(const ScriptCommand& command);
    void RunFor(double seconds);
    void RunUntil(const ScriptCommand& command);
    bool Holds(const ScriptCommand& command) const;
    void Tap(const ScriptCommand& command);
    void Hold(const ScriptCommand& command);
    void Drag(const ScriptCommand& command);
    void App(const ScriptCommand& command);
    void Clock(const ScriptCommand& command);
    void Ad(const ScriptCommand& command);
    void AudioAd(const ScriptCommand& command);
    void Review(const ScriptCommand& command);
    void Screenshot(const ScriptCommand& command);
    void Joystick(const ScriptCommand& command);
    void Remote(const ScriptCommand& command);
    glm::vec2 PointOf(const ScriptCommand& command, const PointerTarget& target) const;
    // Throws ScriptError when the app is not running.
    void NeedRunning(const ScriptCommand& command) const;
    [[noreturn]] void Fail(const ScriptCommand& command, const std::string& message) const;

    RunSession& run_;
    const RunScript& script_;
    ScreenshotSaver screenshot_;
    // Where the joystick command put the finger down.
    glm::vec2 joystickPress_{0, 0};
};

}  // namespace app
