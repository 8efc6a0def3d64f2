/*
 * Binds the button on its own object to hiding the panel, which stays in the scene to be shown
 * again; an empty panel reference makes the click do nothing.
 */
#include "game/ui/behaviours/close_ui.h"

#include "engine/present/ui_button.h"
#include "engine/scene/game_object.h"
#include "game/shared/button_binding.h"

namespace game {

void CloseUI::OnStart() {
    BindClick(engine::ComponentRef<engine::UiButton>(gameObject().GetComponent<engine::UiButton>()),
              *this, &CloseUI::Close);
}

void CloseUI::Close() {
    if (engine::GameObject* panel = closeOnClickPanel.Get()) panel->SetActive(false);
}

}  // namespace game
