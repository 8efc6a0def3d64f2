/*
 * Plays a tap for button clicks and a pop when a watched panel appears. The tap comes from a
 * listener on the scene's event system. The pop comes from comparing, at each late frame, which
 * panels are shown with the list kept from the frame before.
 */
#include "game/ui/ui_sounds.h"

#include "engine/present/audio_source.h"
#include "engine/present/event_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace game {

void UiSounds::OnStart() {
    // The event system lives as long as the scene; the listener outlives nothing it reaches.
    scene().GetSystem<engine::EventSystem>().onButtonClicked().AddListener(
        [self = engine::ComponentRef<UiSounds>(this)](engine::UiButton&) {
            if (const UiSounds* sounds = self.Get()) Play(sounds->tapSound);
        });
}

void UiSounds::OnLateFrame() {
    std::vector<bool> now = ShownPanels();
    // The first late frame, or one after the number of panels changed, has no matching list to
    // compare with and is only recorded.
    if (watching_ && now.size() == shown_.size())
        for (std::size_t i = 0; i < now.size(); ++i)
            if (now[i] && !shown_[i]) {
                Play(panelSound);
                // Several panels appearing in one frame share a single pop.
                break;
            }
    shown_ = std::move(now);
    watching_ = true;
}

void UiSounds::Play(const engine::ComponentRef<engine::AudioSource>& sound) {
    if (engine::AudioSource* source = sound.Get()) source->Play();
}

std::vector<bool> UiSounds::ShownPanels() const {
    std::vector<bool> shown;
    shown.reserve(panels.size());
    for (const engine::ObjectRef& panel : panels)
        shown.push_back(panel && panel->activeInHierarchy() && !panel->isDestroyPending());
    return shown;
}

}  // namespace game
