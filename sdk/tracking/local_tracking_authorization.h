#pragma once
// The tracking-authorization service of the platforms the game runs on (the desktop and phone
// systems without such a prompt): it has no prompt, so tracking needs no authorization step.
// One per scene, made on first use with scene.GetSystem<LocalTrackingAuthorization>().

#include "engine/scene/scene_system.h"
#include "sdk/tracking/i_tracking_authorization.h"

namespace engine {
class Scene;
}

namespace sdk {

class LocalTrackingAuthorization : public engine::SceneSystem, public ITrackingAuthorization {
public:
    explicit LocalTrackingAuthorization(engine::Scene&) {}
    bool HasAuthorizationPrompt() const override { return false; }
};

}  // namespace sdk
