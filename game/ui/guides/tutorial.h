#pragma once
// The first level's hint: at every start of a level the hint (a pointing hand and its line) is
// shown on level index 0 and hidden on any other, and kShownSeconds later DisableThis hides it.
// A new start restarts the time, so a quick restart still shows the hint its full time. The
// first level's tutorial arrows come with it at each start, and stay until beads hide them.

#include <vector>

#include "engine/reactive/subscription_bag.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "game/flow/level_flow.h"

namespace game {

class Tutorial : public engine::Component {
public:
    static constexpr double kShownSeconds = 5;
    static constexpr const char* kHintText = "Hold the colour the ring shows";

    // The hint shown on the first level.
    engine::ObjectRef hint;
    // The tutorial arrows over the colour buttons.
    std::vector<engine::ObjectRef> arrows;
    // Wired by the guides kit's install step.
    engine::ComponentRef<LevelFlow> _flow;

    void OnStart() override;
    // Hides the hint; called kShownSeconds after each start.
    void DisableThis();
    bool shown() const;

private:
    void OnLevelStart();

    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
