/*
 * Helpers for walking, adding and clearing a transform's children, and for changing a single
 * coordinate of its position. The coordinate setters and adders share one routine that reads the
 * whole position, changes one axis and writes it back in the same space.
 */
#include "framework/extensions/TransformExtent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace NimbusFramework {

namespace {
// Changes one coordinate (axis 0, 1, 2) of the local or world position: set it, or add to it.
void ChangeAxis(Engine::Transform* transform, int axis, float value, bool isLocal, bool add) {
    if (!transform)
        return;
    // Reading and writing must use the same space; mixing them would shift the two untouched axes
    // under a moved parent.
    glm::vec3 p = isLocal ? transform->localPosition() : transform->position();
    p[axis] = add ? p[axis] + value : value;
    if (isLocal)
        transform->setLocalPosition(p);
    else
        transform->setPosition(p);
}
}  // namespace

void TransformExtent::ClearEmptyChild(Engine::Transform* transform,
                                      const std::function<void(Engine::GameObject*)>& callback) {
    if (!transform)
        return;
    // Every child is visited, whether or not it is empty. Going backwards means that removing the
    // current child does not shift those still to come. If the callback at index 4 of five
    // children takes three away, indices 3 and 2 are skipped and the walk resumes at 1.
    for (int i = transform->childCount() - 1; i >= 0; --i) {
        // A callback may take children away (back to a pool); never read past the end.
        if (i >= transform->childCount())
            continue;
        Engine::GameObject* child = transform->GetChild(i)->gameObject();
        if (callback)
            callback(child);
        else
            Engine::Destroy(child);
    }
}

Engine::GameObject* TransformExtent::AddChild(Engine::Transform* transform, const std::string& name) {
    if (!transform)
        return nullptr;
    // The parent's own type decides which kind of child is made.
    if (dynamic_cast<Engine::RectTransform*>(transform))
        return Engine::GameObject::CreateUI(name, transform);
    return Engine::GameObject::Create(name, transform);
}

Engine::Transform* TransformExtent::GetFirst(Engine::Transform* transform) {
    // The count is checked first because index 0 does not exist on a childless transform.
    if (!transform || transform->childCount() == 0)
        return nullptr;
    return transform->GetChild(0);
}

Engine::Transform* TransformExtent::GetLast(Engine::Transform* transform) {
    if (!transform || transform->childCount() == 0)
        return nullptr;
    // With a single child this is the same one GetFirst returns.
    return transform->GetChild(transform->childCount() - 1);
}

void TransformExtent::SetX(Engine::Transform* transform, float value, bool isLocal) {
    ChangeAxis(transform, 0, value, isLocal, false);
}
void TransformExtent::SetY(Engine::Transform* transform, float value, bool isLocal) {
    ChangeAxis(transform, 1, value, isLocal, false);
}
void TransformExtent::SetZ(Engine::Transform* transform, float value, bool isLocal) {
    ChangeAxis(transform, 2, value, isLocal, false);
}
void TransformExtent::AddX(Engine::Transform* transform, float value, bool isLocal) {
    ChangeAxis(transform, 0, value, isLocal, true);
}
void TransformExtent::AddY(Engine::Transform* transform, float value, bool isLocal) {
    ChangeAxis(transform, 1, value, isLocal, true);
}
void TransformExtent::AddZ(Engine::Transform* transform, float value, bool isLocal) {
    ChangeAxis(transform, 2, value, isLocal, true);
}

Engine::RectTransform* TransformExtent::GetRectTransform(Engine::Transform* transform) {
    return dynamic_cast<Engine::RectTransform*>(transform);
}

}  // namespace NimbusFramework
