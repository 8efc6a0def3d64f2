/*
 * Checks who decides whether the internet counts as reachable: the probe handed to the scene's
 * system or an override. The test keeps its own pointer to the probe and changes the answer
 * between cases, so the system has to ask again each time.
 */
#include "engine/io/reachability.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"

namespace engine {
namespace {

TEST(Reachability, AsksItsProbeUnlessAnOverrideForcesTheAnswer) {
    Scene scene;
    Reachability& reachability = scene.GetSystem<Reachability>();
    EXPECT_TRUE(reachability.InternetReachable()) << "reachable until a probe is handed in";
    auto probe = std::make_shared<FixedReachability>(false);
    reachability.SetProbe(probe);

    struct Case {
        const char* mode;
        bool probeSays;
        bool reachable;
    };
    // "on" and "off" are each paired with both probe answers, which shows that the probe no longer
    // matters.
    const Case cases[] = {
        {"auto", false, false}, {"auto", true, true}, {"on", false, true},
        {"off", true, false},   {"on", true, true},   {"off", false, false},
    };
    for (const Case& c : cases) {
        std::optional<ReachabilityOverride> mode = Reachability::ParseOverride(c.mode);
        ASSERT_TRUE(mode) << c.mode;
        EXPECT_STREQ(Reachability::OverrideName(*mode), c.mode);
        reachability.SetOverride(*mode);
        probe->Set(c.probeSays);
        EXPECT_EQ(reachability.InternetReachable(), c.reachable)
            << c.mode << " with the probe saying " << c.probeSays;
    }
    // Mode names are case-sensitive.
    EXPECT_FALSE(Reachability::ParseOverride("On"));
    EXPECT_FALSE(Reachability::ParseOverride(""));
}

}  // namespace
}  // namespace engine
