#pragma once
// Plays pictures one after another on an image, each for m_Speed seconds, looping or ending on
// the last. Each step is a timed routine that starts the next; the index of the next picture is
// never rewound except by looping, so a finished animation enabled again ends after one wait, on
// its last picture. Disabling the object stops the waiting step; enabling it continues.

#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace engine {
class UiImage;
}

namespace game {

class UISpriteAnimator : public engine::Component {
public:
    engine::ComponentRef<engine::UiImage> m_Image;
    // The pictures by their sprite names, in order.
    std::vector<std::string> m_SpriteArray;
    double m_Speed = 0.02;
    int m_IndexSprite = 0;
    engine::RoutineId m_CorotineAnim{};
    bool IsDone = false;
    bool loop = true;
    bool autoStart = true;

    void OnEnable() override;

    void StartUIAnim();
    void StopUIAnim();
    engine::Routine PlayAnimUI();
};

}  // namespace game
