#pragma once

#include <functional>
#include <string>

namespace Engine {
class GameObject;
class Transform;
class RectTransform;
}  // namespace Engine

namespace NimbusFramework {

// Child handling and single-coordinate moves on transforms. isLocal chooses the local position (relative
// to the parent) or the world position. A null transform yields null and changes nothing.
class TransformExtent {
public:
    // For every child from the last to the first: callback(child object) when given, else destroy the
    // child (at the end of the frame).
    static void ClearEmptyChild(Engine::Transform* transform,
                                const std::function<void(Engine::GameObject*)>& callback = {});
    // A new empty object named name under transform; a UI object (with a RectTransform) under a UI parent.
    static Engine::GameObject* AddChild(Engine::Transform* transform, const std::string& name);
    static Engine::Transform* GetFirst(Engine::Transform* transform);
    static Engine::Transform* GetLast(Engine::Transform* transform);

    static void SetX(Engine::Transform* transform, float value, bool isLocal);
    static void SetY(Engine::Transform* transform, float value, bool isLocal);
    static void SetZ(Engine::Transform* transform, float value, bool isLocal);
    static void AddX(Engine::Transform* transform, float value, bool isLocal);
    static void AddY(Engine::Transform* transform, float value, bool isLocal);
    static void AddZ(Engine::Transform* transform, float value, bool isLocal);

    // The object's RectTransform, or null when it is not a UI object.
    static Engine::RectTransform* GetRectTransform(Engine::Transform* transform);
};

}  // namespace NimbusFramework
