#pragma once
// Turns a label into a clock counting down to the next local midnight: while the component is
// enabled it rewrites the label at once and then every second, as HH:MM:SS.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace engine {
class UiText;
}

namespace game {

class CountdowntoNextDay : public engine::Component {
public:
    static constexpr double kTickSeconds = 1.0;

    engine::ComponentRef<engine::UiText> remainingTimeText;
    // Hours left until local midnight, as last computed.
    float timeLeft = 0;

    void OnEnable() override;

    // The hours left at local time h:m:s, in single precision as the label has always shown it.
    static float HoursLeft(int hour, int minute, int second);
    // The label's text for those hours: "{H:00}:{M:00}:{S:00}".
    static std::string Text(float hoursLeft);
    // Reads the local time and rewrites the label.
    void Refresh();

private:
    engine::Routine Countdown();
};

}  // namespace game
