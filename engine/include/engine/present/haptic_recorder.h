#pragma once
// A haptic output that keeps every pulse in order, for tests.

#include <vector>

#include "engine/present/haptic_output.h"

namespace engine {

class HapticRecorder : public HapticOutput {
public:
    void Pulse(HapticType type) override { pulses.push_back(type); }
    std::vector<HapticType> pulses;
};

}  // namespace engine
