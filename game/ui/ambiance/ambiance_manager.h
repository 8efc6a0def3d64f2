#pragma once
// Gives each level its colour mood: the background's two-colour gradient ("_TopColor" at the
// top, "_BotColor" at the bottom of its material) and the tints of two groups of decorative
// gradient shapes. At every level state `start` (both stages and every restart) the level index,
// wrapped around the moods, picks the mood.

#include <functional>
#include <optional>
#include <vector>

#include "engine/reactive/subscription_bag.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "game/flow/level_flow.h"
#include "game/ui/ambiance/ambiance.h"

namespace engine {
class UiImage;
}

namespace game {

class AmbianceManager : public engine::Component {
public:
    static constexpr const char* kTopColor = "_TopColor";
    static constexpr const char* kBotColor = "_BotColor";

    engine::ComponentRef<engine::UiImage> background;
    std::vector<engine::ComponentRef<engine::UiImage>> firstGradients;
    std::vector<engine::ComponentRef<engine::UiImage>> secondGradients;
    std::vector<Ambiance> ambiances;
    // Wired by the kit's install step.
    engine::ComponentRef<LevelFlow> _flow;
    // Draws an index from 0 to the bound given, excluded (for SetRandomAmbiance).
    std::function<int(int)> random;

    void OnStart() override;

    void SetAmbiance(int index);
    void SetRandomAmbiance();

    // The mood applied last; none before the first.
    std::optional<int> currentIndex() const { return current_; }
    // The mood a level index gets.
    static int MoodFor(int levelIndex, int moods);

private:
    void OnLevelState(Enums::LevelState state);

    std::optional<int> current_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
