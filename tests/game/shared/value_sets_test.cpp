/*
 * Pins the numbers and spellings of the shared enums, tags and layers. One helper walks a table of
 * names and values and converts each pair both ways, so that renumbering, reordering or respelling
 * an entry fails a test.
 */
#include <gtest/gtest.h>

#include "game/shared/coin_types.h"
#include "game/shared/enums.h"
#include "game/shared/layers.h"
#include "game/shared/pools.h"
#include "game/shared/reward_type.h"
#include "game/shared/tags.h"

using namespace game;

template <class E>
void ExpectNamesInValueOrder(std::initializer_list<std::pair<const char*, int>> table) {
    for (auto [name, value] : table) {
        EXPECT_EQ(ToString(static_cast<E>(value)), name);
        auto parsed = ParseEnum<E>(name);
        // Stops before the dereference below, which is undefined on an empty optional. The
        // assertion leaves only this helper, so the calling test goes on with its next table.
        ASSERT_TRUE(parsed.has_value()) << name;
        EXPECT_EQ(static_cast<int>(*parsed), value) << name;
    }
}

TEST(ValueSets, FixedValuesAndNames) {
    ExpectNamesInValueOrder<Enums::LevelState>(
        {{"start", 0}, {"fail", 1}, {"pass", 2}, {"pause", 3}, {"restart", 4}, {"stageend", 5}});
    ExpectNamesInValueOrder<Enums::AdResult>({{"success", 0}, {"failed", 1}});
    ExpectNamesInValueOrder<Enums::AdAction>(
        {{"clicked", 0}, {"show", 1}, {"failed_show", 2}, {"reward_received", 3}, {"closed", 4}});
    ExpectNamesInValueOrder<Enums::AdType>({{"banner", 0},
                                            {"interstatial", 1},
                                            {"rewardedVideo", 2},
                                            {"mrec", 3},
                                            {"audioInter", 4},
                                            {"audioRewarded", 5}});
    ExpectNamesInValueOrder<CoinTypes>({{"Gold", 0}, {"Diamond", 1}, {"Star", 2}, {"Ticket", 3}});
    ExpectNamesInValueOrder<RewardType>({{"Ticket", 0}, {"Star", 1}, {"Item", 2}, {"Health", 3}});
}

TEST(ValueSets, PoolValuesAddressPoolsByTheirNames) {
    // Spells out single values with the cast that turns a stored number into a pool name: 5 must
    // give the text Pin.
    EXPECT_EQ(ToString(static_cast<Pools>(5)), "Pin");
    EXPECT_EQ(ToString(static_cast<Pools>(0)), "BackPin");
    ExpectNamesInValueOrder<Pools>({{"BackPin", 0},
                                    {"BoxPin", 1},
                                    {"ConePin", 2},
                                    {"DiamondPin", 3},
                                    {"HearthPin", 4},
                                    {"Pin", 5},
                                    {"StarPin", 6}});
}

TEST(ValueSets, UnknownNamesAndValuesAreReportedNotGuessed) {
    EXPECT_FALSE(ParseEnum<Pools>("pin").has_value()) << "names are compared exactly";
    EXPECT_FALSE(ParseEnum<Enums::LevelState>("").has_value());
    // A value without a name is printed as its number, so 9 gives the text 9 and not a
    // neighbouring name.
    EXPECT_EQ(ToString(static_cast<Enums::LevelState>(9)), "9");
    // StarPin is 6, so 7 is the first value past the end.
    EXPECT_FALSE(IsDefined(static_cast<Pools>(7)));
}

TEST(ValueSets, TagsAndLayers) {
    EXPECT_STREQ(Tags::Player, "Player");
    EXPECT_STREQ(Tags::EditorOnly, "EditorOnly");
    EXPECT_STREQ(Layers::IgnoreRaycast, "Ignore Raycast");
    // The mask is the layer's bit: 1 << 4 is 16. The UI pair below must agree in the same way.
    EXPECT_EQ(Layers::WaterMask, 16);
    EXPECT_EQ(Layers::WaterNumber, 4);
    EXPECT_EQ(Layers::UIMask, 1 << Layers::UINumber);
}
