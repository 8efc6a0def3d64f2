#pragma once
// Remote configuration and the A/B variant: the three readers of the analytics SDKs' remote
// values and the push notifications' start, put on the ad manager's object, beside the audio ads
// the readers tune.

namespace engine {
class GameObject;
}

namespace game {

class GA_AB_Manager;

class RemoteConfigKit {
public:
    // Returns the A/B variant holder the level-end flow reads.
    static GA_AB_Manager& Install(engine::GameObject& adManagerObject);
};

}  // namespace game
