#pragma once
// Makes the button on the same object hide a panel when clicked.

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace game {

class CloseUI : public engine::Component {
public:
    engine::ObjectRef closeOnClickPanel;

    void OnStart() override;
    void Close();
};

}  // namespace game
