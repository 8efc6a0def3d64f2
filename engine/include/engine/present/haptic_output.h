#pragma once
// Where haptic pulses go: the device's vibration on a phone, a HapticRecorder in tests. The
// base class drops every pulse.

namespace engine {

enum class HapticType { Medium, Heavy };

class HapticOutput {
public:
    virtual ~HapticOutput() = default;
    virtual void Pulse(HapticType type) {}
};

}  // namespace engine
