// Every flow of the game that waits for an ad, on the real game scene with the ad-mediation
// stand-in misbehaving: each one goes on (or can be left) once the ad manager gives up, and a
// reward answered twice or late is paid at most once.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/present/ui_button.h"
#include "engine/scene/scene.h"
#include "game/ads/ad_manager.h"
#include "game/ads/countdown/ingame_ads.h"
#include "game/economy/chest/flying_chest.h"
#include "game/economy/daily/daily_reward_ui.h"
#include "game/economy/economy.h"
#include "game/economy/store/store_manager.h"
#include "game/economy/wheel/fortune_wheel_button.h"
#include "game/flow/level_flow.h"
#include "game/scene/game_test_scene.h"
#include "game/ui/bonus/level_bonus.h"
#include "game/ui/levels/levels_tab_ui.h"
#include "game/ui/ui_manager.h"
#include "sdk/ads_mediation/ad_fault.h"
#include "sdk/ads_mediation/local_ads_mediation.h"
#include "sdk/ads_mediation/local_ads_mediation_driver.h"

using namespace testing_support;

namespace {

using game::CoinTypes;
using sdk::AdFault;

// The player watches every rewarded ad to its reward and closes every interstitial at once.
struct FaultFlowScene {
    FaultFlowScene(AdFault fault, double lateBy, GameTestOptions options)
        : test(WithFault(std::move(options), fault, lateBy)) {
        Seconds(4);  // start-up and the first loads
    }

    static GameTestOptions WithFault(GameTestOptions options, AdFault fault, double lateBy) {
        options.settings["ads.enabled"] = true;
        options.settings["ads.mediation.fault"] = sdk::AdFaultName(fault);
        options.settings["ads.mediation.lateBy"] = lateBy;
        return options;
    }
    sdk::LocalAdsMediation& standIn() {
        return *test.scene().GetSystem<sdk::LocalAdsMediationDriver>().driven().front();
    }
    void Seconds(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            if (standIn().overlay()) {
                standIn().EarnReward();
                standIn().CloseAd();
            }
            test.Frames(1, kFrame);
        }
    }
    template <class T>
    T& Find() {
        T* found = test.scene().FindObjectOfType<T>();
        if (!found) throw std::runtime_error(std::string(typeid(T).name()) + " not in the scene");
        return *found;
    }
    game::AdManager& ads() { return *test.game().adManager(); }
    // On the stage-complete panel, not shown now.
    game::LevelBonus& bonus() {
        return *ui().claimBtn->gameObject().parent()->GetComponent<game::LevelBonus>();
    }
    game::UiManager& ui() { return *test.game().uiManager(); }
    game::LevelFlow& flow() { return *ui().flow(); }
    int Coins(CoinTypes type) { return test.game().economy()->GetCoin(type); }

    static constexpr double kFrame = 0.125;
    GameTestScene test;
};

struct Flow {
    std::string name;
    // Brings the flow to the point where it asks for its ad.
    std::function<void(FaultFlowScene&)> ready;
    std::function<void(FaultFlowScene&)> ask;
    // The reward the flow gives (a count it raises); 0 for a flow that only waits.
    std::function<int(FaultFlowScene&)> measure;
    std::function<int(FaultFlowScene&)> reward;
    // The flow is no longer waiting for its ad.
    std::function<bool(FaultFlowScene&)> goesOn;
};

std::function<int(FaultFlowScene&)> Fixed(int amount) {
    return [amount](FaultFlowScene&) { return amount; };
}

std::vector<Flow> Flows() {
    auto stars = [](FaultFlowScene& s) { return s.Coins(CoinTypes::Star); };
    auto nothing = [](FaultFlowScene&) {};
    auto always = [](FaultFlowScene&) { return true; };
    return {
        {"store +400 stars", nothing,
         [](FaultFlowScene& s) { s.Find<game::StoreManager>().OnAddStarTapped(); }, stars,
         Fixed(400), always},
        {"flying chest", [](FaultFlowScene& s) { s.Find<game::FlyingChest>().EnableChest(); },
         [](FaultFlowScene& s) { s.Find<game::FlyingChest>().OnChestTapped(); }, stars, Fixed(500),
         [](FaultFlowScene& s) {
             return s.Find<game::FlyingChest>().state() != game::FlyingChest::State::frozen;
         }},
        {"wheel ad spin", nothing,
         [](FaultFlowScene& s) { s.Find<game::FortuneWheelButton>().SpinWithAd(); },
         // The ticket the ad pays is spent on the spin at once.
         [](FaultFlowScene& s) { return -s.Find<game::FortuneWheelButton>().remainingSpinCount; },
         Fixed(1), always},
        {"daily reward x2", nothing,
         [](FaultFlowScene& s) { s.Find<game::DailyRewardUI>().GetAll(); }, stars, Fixed(600),
         [](FaultFlowScene& s) {
             // Not paid: the panel is still open for another try or the single claim.
             return s.Find<game::DailyRewardUI>().state() != game::DailyRewardUI::State::closed ||
                    s.Coins(CoinTypes::Star) > 0;
         }},
        {"level unlock in the level list", [](FaultFlowScene& s) { s.test.Tap(s.ui().btnLevels); },
         [](FaultFlowScene& s) {
             engine::GameObject* locked = s.Find<game::LevelsTabUI>().ButtonOf(1);
             s.test.Tap(
                 engine::ComponentRef<engine::UiButton>(locked->GetComponent<engine::UiButton>()));
         },
         [](FaultFlowScene& s) { return s.Find<game::LevelsTabUI>().IsLocked(1) ? 0 : 1; },
         Fixed(1), [](FaultFlowScene& s) { return !s.Find<game::LevelsTabUI>().pendingUnlock(); }},
        {"second chance", [](FaultFlowScene& s) { s.flow().AddHealth(-2); },
         [](FaultFlowScene& s) { s.ui().flows().ContinueButton(); },
         [](FaultFlowScene& s) { return s.flow().health().Value(); }, Fixed(2), always},
        {"level bonus claim", nothing, [](FaultFlowScene& s) { s.bonus().RewardButtonClick(); },
         stars,
         // The amount under the cursor, which stopped at the claim.
         [](FaultFlowScene& s) {
             return game::LevelBonus::ZoneAt(s.bonus().cursorX(), s.bonus().imageSize).amount;
         },
         always},
        {"level-end interstitial (restart)", nothing,
         [](FaultFlowScene& s) { s.ui().flows().RestartBtn(); }, [](FaultFlowScene&) { return 0; },
         Fixed(0),
         [](FaultFlowScene& s) {
             return s.flow().state().Value() == game::Enums::LevelState::start;
         }},
        {"in-game countdown interstitial",
         [](FaultFlowScene& s) { s.Find<game::IngameAds>().adCountDownStarted = true; },
         [](FaultFlowScene& s) { s.Find<game::IngameAds>().ShowAd(); },
         [](FaultFlowScene&) { return 0; }, Fixed(0),
         [](FaultFlowScene& s) { return !s.Find<game::IngameAds>().adCountDownStarted; }},
    };
}

struct FaultRow {
    AdFault fault;
    double lateBy;
    // Whether the reward reaches the flow.
    bool pays;
};

TEST(AdFaultFlowsTest, EveryFlowGoesOnAndPaysAtMostOnceUnderEveryFault) {
    auto log = engine::LogCapture::Install();
    const double timeout = 10;  // the ad manager's limit for an unanswered request
    const FaultRow faults[] = {
        {AdFault::none, 0, true},   {AdFault::never, 0, false},          {AdFault::twice, 0, true},
        {AdFault::late, 0.5, true}, {AdFault::late, timeout + 2, false},
    };
    for (const FaultRow& row : faults) {
        for (const Flow& flow : Flows()) {
            SCOPED_TRACE(flow.name + " with the fault " + sdk::AdFaultName(row.fault) + " " +
                         std::to_string(row.lateBy));
            FaultFlowScene scene(row.fault, row.lateBy, GameTest::Levels(3));
            flow.ready(scene);
            const int before = flow.measure(scene);
            flow.ask(scene);
            scene.Seconds(timeout + 2);
            EXPECT_TRUE(flow.goesOn(scene)) << "still waiting for its ad";
            scene.Seconds(row.lateBy + 20);
            const int reward = flow.reward(scene);
            EXPECT_EQ(flow.measure(scene) - before, row.pays ? reward : 0);
            EXPECT_FALSE(scene.ads().isFullScreenActive);
        }
    }
    log->Uninstall();
}

}  // namespace
