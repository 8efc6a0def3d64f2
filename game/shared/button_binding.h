#pragma once
// A button's clicks bound to an operation of a component: an absent button is left out, and a
// click that outlives the component does nothing.

#include "engine/present/ui_button.h"
#include "engine/scene/object_ref.h"

namespace game {

template <class Owner>
void BindClick(const engine::ComponentRef<engine::UiButton>& button, Owner& owner,
               void (Owner::*action)()) {
    if (engine::UiButton* target = button.Get())
        target->onClick().AddListener([self = engine::ComponentRef<Owner>(&owner), action] {
            if (Owner* alive = self.Get()) (alive->*action)();
        });
}

// The same, for one of a row of buttons: the click names which (a level, a file's slot).
template <class Owner, class Argument>
void BindClick(const engine::ComponentRef<engine::UiButton>& button, Owner& owner,
               void (Owner::*action)(Argument), Argument argument) {
    if (engine::UiButton* target = button.Get())
        target->onClick().AddListener(
            [self = engine::ComponentRef<Owner>(&owner), action, argument] {
                if (Owner* alive = self.Get()) (alive->*action)(argument);
            });
}

}  // namespace game
