#pragma once
// A scene of its own for an economy kit: a stand-in flow, the real wallet and reward granting,
// a canvas and a host for the kit's screen piece, and a hand-driven clock set to a local
// date-time (the zone's offset is 0, so the wall clock reads the same).

#include <chrono>
#include <memory>
#include <string>

#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/time/time_source.h"
#include "game/economy/economy.h"
#include "game/economy/reward_manager.h"
#include "game/flow/feature_site.h"
#include "game/shared/screen_parts.h"
#include "tests/game/flow/stand_in_level_flow.h"

namespace testing_support {

inline engine::WallTime LocalMoment(int y, unsigned mo, unsigned d, int h = 12, int mi = 0,
                                    int s = 0) {
    using namespace std::chrono;
    return sys_days(year(y) / month(mo) / day(d)) + hours(h) + minutes(mi) + seconds(s);
}

struct KitScene {
    explicit KitScene(engine::WallTime localNow)
        : scene(std::make_unique<engine::ManualTimeSource>(localNow)), parts(scene) {}

    engine::Scene scene;
    game::ScreenParts parts;
    StandInLevelFlow& flow = scene.CreateObject("Flow").AddComponent<StandInLevelFlow>();
    game::Economy& economy = MakeEconomy();
    game::RewardManager& rewards = MakeRewards();
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    engine::GameObject& host = canvas;

    game::ScreenSite screenSite() { return game::ScreenSite{parts, canvas, host}; }
    game::FeatureSite featureSite() { return game::FeatureSite{scene, host, &flow, &economy}; }
    void Start() {
        scene.Load();
        scene.Frame(1.0 / 60);
    }
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) scene.Frame(1.0 / 60);
    }
    engine::ManualTimeSource& clock() {
        return static_cast<engine::ManualTimeSource&>(scene.clock().source());
    }

private:
    game::Economy& MakeEconomy() {
        auto& wallet = scene.CreateObject("Economy").AddComponent<game::Economy>();
        wallet._flow = &flow;
        return wallet;
    }
    game::RewardManager& MakeRewards() {
        auto& granting = scene.CreateObject("RewardManager").AddComponent<game::RewardManager>();
        granting._flow = &flow;
        granting._wallet = &economy;
        return granting;
    }
};

}  // namespace testing_support
