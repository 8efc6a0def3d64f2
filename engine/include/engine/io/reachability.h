#pragma once
// Whether the internet counts as reachable, as the scene's components ask it. The answer comes
// from an injectable probe (the window and the headless runner hand in the routing table's,
// RoutingTableReachability; by default a fixed "reachable"), unless an override forces it on
// or off (a setting, a runner command, a test). Made on first use with
// scene.GetSystem<Reachability>().

#include <memory>
#include <optional>
#include <string>

#include "engine/io/reachability_probe.h"
#include "engine/scene/scene_system.h"

namespace engine {

class Scene;

enum class ReachabilityOverride { Auto, On, Off };

class Reachability : public SceneSystem {
public:
    explicit Reachability(Scene&) : probe_(std::make_shared<FixedReachability>()) {}

    bool InternetReachable();

    // Replaces the probe (null for a fixed "reachable") and returns the previous one.
    std::shared_ptr<ReachabilityProbe> SetProbe(std::shared_ptr<ReachabilityProbe> probe);
    ReachabilityProbe& probe() const { return *probe_; }

    void SetOverride(ReachabilityOverride mode) { override_ = mode; }
    ReachabilityOverride override() const { return override_; }

    // "auto", "on" and "off"; anything else is none of them.
    static std::optional<ReachabilityOverride> ParseOverride(const std::string& text);
    static const char* OverrideName(ReachabilityOverride mode);

private:
    std::shared_ptr<ReachabilityProbe> probe_;
    ReachabilityOverride override_ = ReachabilityOverride::Auto;
};

}  // namespace engine
