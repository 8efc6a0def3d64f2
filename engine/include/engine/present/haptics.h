#pragma once
// Haptic feedback for the scene: pulses go to an injectable output. Made on first use with
// scene.GetSystem<Haptics>(). Whether the player wants haptics is the caller's to test.

#include <memory>

#include "engine/present/haptic_output.h"
#include "engine/scene/scene_system.h"

namespace engine {

class Scene;

class Haptics : public SceneSystem {
public:
    explicit Haptics(Scene& scene);

    void Pulse(HapticType type) { output_->Pulse(type); }

    // Replaces the output (null for one that drops everything) and returns the previous one.
    std::shared_ptr<HapticOutput> SetOutput(std::shared_ptr<HapticOutput> output);

private:
    std::shared_ptr<HapticOutput> output_;
};

}  // namespace engine
