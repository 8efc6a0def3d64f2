#pragma once
// A burst of particles at the object's position. The front-end draws it while isPlaying(); the
// effect ends by itself `duration` seconds of game time after Play unless it loops. Playing
// again restarts it. It follows the object's position. Disabling the component or its object
// stops it, and Play does nothing while either is off.

#include <glm/vec3.hpp>

#include "engine/present/color.h"
#include "engine/scene/component.h"

namespace engine {

class ParticleEffect : public Component {
public:
    ParticleEffect() = default;
    explicit ParticleEffect(double duration) : duration_(duration) {}

    void Play();
    void Stop() { playing_ = false; }
    bool isPlaying() const;
    // Game time of the latest Play, so a front-end can tell a restart from a running burst.
    double playStartTime() const { return startTime_; }
    double elapsed() const;

    double duration() const { return duration_; }
    void SetDuration(double seconds) { duration_ = seconds; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Plays whenever the object is shown (for pooled effects taken out of their pool).
    bool playOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(bool play) { playOnEnable_ = play; }

    const Color& startColor() const { return startColor_; }
    void SetStartColor(const Color& color) { startColor_ = color; }
    glm::vec3 position() const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    double duration_ = 1.0;
    double startTime_ = 0;
    bool playing_ = false;
    bool loop_ = false;
    bool playOnEnable_ = false;
    Color startColor_ = Color::White();
};

}  // namespace engine
