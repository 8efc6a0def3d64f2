#pragma once
// On a pooled effect: each time the effect is taken from its pool (enabled) it goes back
// returnAfterSec seconds later, left where it hangs.

#include "engine/scene/component.h"

namespace game {

class ReturnObjectToPool : public engine::Component {
public:
    double returnAfterSec = 0.5;

    void OnEnable() override;
    void ReturnToPool();
};

}  // namespace game
