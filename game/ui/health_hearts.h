#pragma once
// Health at a glance, in the heads-up display: up to kMostHearts it is a row of that many
// hearts, one full heart for each point left and empty ones up to the health a level starts
// with; above kMostHearts it is one heart with the number in it (the health label). The
// extra-health control stands just after the last heart shown.

#include <vector>

#include "engine/reactive/subscription_bag.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "game/flow/level_flow.h"

namespace engine {
class GameObject;
class UiImage;
}  // namespace engine

namespace game {

class HealthHearts : public engine::Component {
public:
    static constexpr int kMostHearts = 5;
    static constexpr const char* kFullHeart = "icon_heart";
    static constexpr const char* kEmptyHeart = "icon_heart_empty";

    struct Look {
        int full = 0;
        int empty = 0;
        // One heart with the number instead of the row.
        bool counted = false;
        bool operator==(const Look&) const = default;
    };
    // What health looks like when a level starts with startHealth.
    static Look LookOf(int health, int startHealth);

    // The row, left to right: kMostHearts hearts.
    std::vector<engine::ComponentRef<engine::UiImage>> hearts;
    // The heart holding the health label, shown instead of the row.
    engine::ObjectRef countedHeart;
    // Moved to stand after the last heart shown.
    engine::ObjectRef addButton;
    // Distance between the hearts' centres, and from the last one to the control's centre.
    float heartPitch = 0;
    float buttonGap = 0;

    // The flow whose health it follows, wired by the scene builder.
    engine::ComponentRef<LevelFlow> _flow;

    void OnStart() override;
    void Show(int health);

    const Look& shown() const { return shown_; }

private:
    static void PlaceAt(engine::GameObject& object, float x);

    int startHealth_ = 3;
    Look shown_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
