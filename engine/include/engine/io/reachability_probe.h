#pragma once
// Asks the platform whether the internet counts as reachable right now. No request is sent:
// the answer is the platform's current state (a route out, a link up).

namespace engine {

class ReachabilityProbe {
public:
    virtual ~ReachabilityProbe() = default;
    virtual bool InternetReachable() = 0;
};

// Answers what it was told: the scene's probe until a front-end hands in the platform's, and
// the tests' steerable one.
class FixedReachability : public ReachabilityProbe {
public:
    explicit FixedReachability(bool reachable = true) : reachable_(reachable) {}
    bool InternetReachable() override { return reachable_; }
    void Set(bool reachable) { reachable_ = reachable; }

private:
    bool reachable_;
};

}  // namespace engine
