#pragma once
// Where a front-end notes what it did to the ad stand-ins and the platform on the player's
// behalf (an ad closed, a reward earned, the fill changed), so the recording of the launch
// holds it and a replay does it again at the same step. Nothing is kept while no recording
// listens. A scene system: scene.GetSystem<ReplayActions>().Note("close").

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/scene_system.h"

namespace engine {
class Scene;
}

namespace app {

class ReplayActions : public engine::SceneSystem {
public:
    explicit ReplayActions(engine::Scene&) {}
    void Note(std::string action) {
        if (listener_) listener_(std::move(action));
    }
    // An action with its argument: "word argument", as a replay reads it back.
    void Note(std::string_view word, std::string_view argument) {
        Note(std::string(word) + " " + std::string(argument));
    }
    void Listen(std::function<void(std::string)> listener) { listener_ = std::move(listener); }

    // The actions' words.
    static constexpr const char* kClose = "close";
    static constexpr const char* kReward = "reward";
    static constexpr const char* kRefuse = "refuse";
    static constexpr const char* kClick = "click";
    static constexpr const char* kClickMrec = "mrec";
    static constexpr const char* kClickLogo = "logo";
    static constexpr const char* kFill = "fill";            // "fill 0.5"
    static constexpr const char* kAudioFill = "audiofill";  // "audiofill 1"
    static constexpr const char* kNetwork = "network";      // "network off"
    static constexpr const char* kAdFault = "adfault";      // "adfault late 12", "adfault none"
    // The review service: "review close", "review sheet", "review request-error CODE",
    // "review launch-error CODE".
    static constexpr const char* kReview = "review";
    // A request of the flow made in the player's place: "flow start", "flow secondchance",
    // "flow restart", "flow next", "flow level N".
    static constexpr const char* kFlow = "flow";

private:
    std::function<void(std::string)> listener_;
};

}  // namespace app
