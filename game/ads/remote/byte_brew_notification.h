#pragma once
// Starts the custom-event analytics SDK's push notifications at its start step.

#include "engine/scene/component.h"

namespace game {

class ByteBrewNotification : public engine::Component {
public:
    void OnStart() override;
};

}  // namespace game
