/*
 * Starts a named timer on each enable that hands the object back to the scene's pool, or logs a
 * warning and leaves it alone if it is not pooled.
 */
#include "game/ui/guides/return_object_to_pool.h"

#include "engine/log/log.h"
#include "engine/pool/object_pool.h"
#include "engine/scene/scene.h"

namespace game {

void ReturnObjectToPool::OnEnable() {
    Invoke("ReturnToPool", [this] { ReturnToPool(); }, returnAfterSec);
}

void ReturnObjectToPool::ReturnToPool() {
    auto& pools = scene().GetSystem<engine::ObjectPool>();
    if (!pools.IsPooled(gameObject())) {
        engine::Log::Warning(gameObject().name() + " is not pooled: it is not returned");
        return;
    }
    pools.Return(gameObject(), true);
}

}  // namespace game
