/*
 * Copies the chosen parts of a target's transform to its own object on each Update, and leaves the
 * object as it is while the target is null.
 */
#include "race/camera/SyncTransform.h"

#include "engine/core/Transform.h"

namespace TempoDrive {

void SyncTransform::Sync() {
    const Engine::Transform* from = target.get();
    if (!from)
        return;
    Engine::Transform* self = transform();
    if (syncPosition)
        self->setPosition(from->position());
    if (syncRotation)
        self->setRotation(from->rotation());
    if (syncScale)
        self->setLocalScale(from->localScale());
}

void SyncTransform::Update() {
    Sync();
}

}  // namespace TempoDrive
