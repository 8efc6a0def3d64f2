/*
 * Sends pulses before, during and after a recorder is installed as the scene's haptic output, to
 * show that they are forwarded in order and otherwise dropped.
 */
#include "engine/present/haptics.h"

#include <gtest/gtest.h>

#include "engine/present/haptic_recorder.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

TEST(Haptics, PulsesReachTheInstalledOutputInOrder) {
    Scene scene;
    Haptics& haptics = scene.GetSystem<Haptics>();
    haptics.Pulse(HapticType::Heavy);  // no output yet: dropped
    auto recorder = std::make_shared<HapticRecorder>();
    haptics.SetOutput(recorder);

    haptics.Pulse(HapticType::Medium);
    haptics.Pulse(HapticType::Heavy);

    EXPECT_EQ(recorder->pulses, (std::vector<HapticType>{HapticType::Medium, HapticType::Heavy}));
    // SetOutput hands back the output it replaces, here the recorder.
    EXPECT_EQ(haptics.SetOutput(nullptr), recorder);
    haptics.Pulse(HapticType::Medium);
    EXPECT_EQ(recorder->pulses.size(), 2u);
}

}  // namespace
}  // namespace engine
