/*
 * Answers whether the internet is reachable, from a forced on or off setting or, in automatic
 * mode, from a replaceable probe.
 */
#include "engine/io/reachability.h"

namespace engine {

bool Reachability::InternetReachable() {
    switch (override_) {
        case ReachabilityOverride::On:
            return true;
        case ReachabilityOverride::Off:
            return false;
        case ReachabilityOverride::Auto:
            break;
    }
    return probe_->InternetReachable();
}

// Null installs a FixedReachability, so InternetReachable has a probe to ask after this call. The
// previous probe goes back to the caller, who can restore it later.
std::shared_ptr<ReachabilityProbe> Reachability::SetProbe(
    std::shared_ptr<ReachabilityProbe> probe) {
    auto previous = std::move(probe_);
    probe_ = probe ? std::move(probe) : std::make_shared<FixedReachability>();
    return previous;
}

// Matches exactly, so "On" gives empty; OverrideName writes the same three words.
std::optional<ReachabilityOverride> Reachability::ParseOverride(const std::string& text) {
    if (text == "auto") return ReachabilityOverride::Auto;
    if (text == "on") return ReachabilityOverride::On;
    if (text == "off") return ReachabilityOverride::Off;
    return std::nullopt;
}

const char* Reachability::OverrideName(ReachabilityOverride mode) {
    switch (mode) {
        case ReachabilityOverride::On:
            return "on";
        case ReachabilityOverride::Off:
            return "off";
        case ReachabilityOverride::Auto:
            break;
    }
    return "auto";
}

}  // namespace engine
