#pragma once
// The level-complete panel's sped-up replay: while a level's bead stage is played, the game time
// of every bead laid is noted; the replay control (`btnReplay`) then takes the panel away, shows
// the board empty and lays its beads again in their order at kSpeed times the pace they were
// laid at, holds the full board for a moment and brings the panel back. What the board shows
// during the replay is read by the view (visibleBeads).

#include <optional>
#include <vector>

#include "engine/reactive/subscription_bag.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "game/flow/level_flow.h"

namespace engine {
class UiButton;
}

namespace game {

class BoardReplay : public engine::Component {
public:
    static constexpr double kSpeed = 4;
    // The empty board before the first bead, and the full one after the last, in seconds.
    static constexpr double kLeadIn = 0.4;
    static constexpr double kHold = 0.8;

    engine::ComponentRef<engine::UiButton> btnReplay;
    // The panel the replay takes away while it plays.
    engine::ObjectRef panel;
    // Wired by the kit's install step.
    engine::ComponentRef<LevelFlow> _flow;

    void OnStart() override;
    void OnFrame() override;

    // Starts the replay of the level just played (nothing when no bead was laid).
    void Play();
    bool playing() const { return playing_; }
    // While the replay plays: how many of the beads laid, the first first, the board shows.
    std::optional<int> visibleBeads() const;
    // The beads noted for the level played, and the replay's time (game seconds, sped up).
    std::size_t notedBeads() const { return laidAt_.size(); }
    double replayTime() const { return replayTime_; }

    // The last replay made in a scene, for its view.
    static BoardReplay* In(engine::Scene& scene);

private:
    void OnLevelState(Enums::LevelState state);
    void OnBeadLaid(int beadsOnBoard);
    void Finish();

    engine::SubscriptionBag subscriptions_;
    std::optional<Enums::LevelState> state_;
    double stageStart_ = 0;
    // The game time of each bead laid, from the bead stage's start.
    std::vector<double> laidAt_;
    bool playing_ = false;
    double replayTime_ = 0;
};

}  // namespace game
