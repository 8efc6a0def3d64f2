#pragma once
// On the guide cone, which the dispenser's stepping keeps one pin ahead of the dispenser: the
// pin the cone's trigger touches is lit ("_FadeEffect" 1 on its own material, drawn as a glow)
// and the pin lit before it goes dark. Any change of the level state darkens the lit pin until
// the next contact, so the menu and the stage's end show no guide.

#include <memory>

#include "engine/reactive/subscription_bag.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "game/flow/level_flow.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

class GuideCone : public engine::Component {
public:
    // The pin material's highlight: 1 lit, 0 normal.
    static constexpr const char* kHighlight = "_FadeEffect";

    // The cone's own renderer, found after creation.
    engine::ComponentRef<engine::Renderer> renderer;
    // The material of the pin lit last; kept (dark) after a level state change.
    std::shared_ptr<engine::Material> lastMat;
    // Wired by the guides kit's install step.
    engine::ComponentRef<LevelFlow> _flow;

    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static bool IsLit(const engine::Material& material);

private:
    void DarkenLastPin();

    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
