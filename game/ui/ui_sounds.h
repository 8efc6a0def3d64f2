#pragma once
// The screen's own sounds: a tap for every button clicked, and a soft pop for each watched panel
// that appears. Both play through sources heard at the master volume, so they follow the sound
// setting. A panel appears when it is shown at a late frame after one it was hidden at; what is
// shown as the screen first comes up makes no sound.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace engine {
class AudioSource;
}

namespace game {

class UiSounds : public engine::Component {
public:
    engine::ComponentRef<engine::AudioSource> tapSound;
    engine::ComponentRef<engine::AudioSource> panelSound;
    // The panels whose appearing is heard.
    std::vector<engine::ObjectRef> panels;

    void OnStart() override;
    void OnLateFrame() override;

private:
    static void Play(const engine::ComponentRef<engine::AudioSource>& sound);
    // Which of the panels are shown now.
    std::vector<bool> ShownPanels() const;

    std::vector<bool> shown_;
    bool watching_ = false;
};

}  // namespace game
