/*
 * Grants rewards through the reward manager and checks that each kind changes only what it should.
 * Star and ticket rewards go to the economy's list and its stored text, health goes to the
 * player's observable value, and an item changes neither. Watchers on both sides are attached
 * before the reward is given, so a change in the wrong place is caught too.
 */
#include "game/economy/reward_manager.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "game/core/player_script.h"
#include "game/economy/economy.h"
#include "game/scene/game_test_scene.h"

using namespace testing_support;

namespace {

using game::RewardType;
using Replace = engine::CollectionReplaceEvent<int>;
constexpr int kMax = std::numeric_limits<int>::max();

struct RewardManagerTest : GameTest {};

}  // namespace

// Each kind of reward on a fresh install, the player's health set first.
TEST_F(RewardManagerTest, EachRewardKindReachesItsOwnPlace) {
    // A reward, the health it starts from and everything it may leave behind; empty lists mean
    // that no change may be announced there.
    struct Case {
        RewardType type;
        int amount;
        const char* id;
        int healthBefore;
        std::vector<int> amounts;
        std::vector<Replace> replaced;
        std::optional<std::string> stored;  // empty: "Economy" stays absent
        std::vector<int> healthSeen;
        int errorLines;
    };
    // Health 2 + 3 is announced once as 5, while a reward of 0 announces nothing. Starting one
    // below the largest int, 5 more stops at the limit with an error line. A negative ticket
    // reward is passed on and may take the amount below zero.
    const Case cases[] = {
        {RewardType::Item, 10, "x", 3, {0, 0, 0, 0}, {}, std::nullopt, {}, 0},
        {RewardType::Star, 500, "", 3, {0, 0, 500, 0}, {{2, 0, 500}}, "[0,0,500,0]", {}, 0},
        {RewardType::Ticket, 2, "wheel", 3, {0, 0, 0, 2}, {{3, 0, 2}}, "[0,0,0,2]", {}, 0},
        {RewardType::Ticket, -1, "", 3, {0, 0, 0, -1}, {{3, 0, -1}}, "[0,0,0,-1]", {}, 0},
        {RewardType::Health, 3, "", 2, {0, 0, 0, 0}, {}, std::nullopt, {5}, 0},
        {RewardType::Health, 0, "", 2, {0, 0, 0, 0}, {}, std::nullopt, {}, 0},
        {RewardType::Health, 5, "", kMax - 1, {0, 0, 0, 0}, {}, std::nullopt, {kMax}, 1},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps one reward's coins and stored text out of the next.
        GameTestScene run(Levels(1));
        game::PlayerScript& player = *run.game().player();
        player.health.SetValue(c.healthBefore);
        std::vector<int> healthSeen;
        engine::Subscription healthWatch =
            player.health.Subscribe([&](const int& value) { healthSeen.push_back(value); });
        // Drops whatever was recorded while subscribing, so the list holds only what the reward
        // causes.
        healthSeen.clear();
        game::Economy& economy = *run.game().economy();
        std::vector<Replace> replaced;
        engine::Subscription economyWatch =
            economy.currentEconomy.ObserveReplace([&](const Replace& e) { replaced.push_back(e); });
        log->Clear();

        run.game().rewardManager()->AddReward(c.type, c.amount, c.id);

        std::string kind = game::ToString(c.type) + " " + std::to_string(c.amount);
        EXPECT_EQ(economy.currentEconomy.items(), c.amounts) << kind;
        EXPECT_EQ(replaced, c.replaced) << kind;
        if (c.stored)
            EXPECT_EQ(run.prefs().GetString("Economy"), *c.stored) << kind;
        else
            EXPECT_FALSE(run.prefs().HasKey("Economy")) << kind;
        EXPECT_EQ(healthSeen, c.healthSeen) << kind;
        EXPECT_EQ(static_cast<int>(log->Texts(engine::LogLevel::Error).size()), c.errorLines)
            << kind;
    }
}

TEST_F(RewardManagerTest, HealthWithNoPlayerIsSkippedWithAnErrorLine) {
    GameTestScene run(Levels(1));
    // The player script is a component of the dispenser, so destroying that object removes the
    // player; the frame run afterwards lets the removal take effect before player() is checked.
    run.scene().Destroy(*run.game().dispenser());
    run.Frames(1);
    ASSERT_EQ(run.game().player(), nullptr);
    log->Clear();
    run.game().rewardManager()->AddReward(RewardType::Health, 1, "");
    EXPECT_EQ(log->Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"A health reward of 1 found no player; nothing granted"}));
}
