/*
 * Keeps local position, rotation and scale as the stored truth and derives world values by walking
 * up the parents. World setters convert their input into the parent's space and go through the
 * local setters, which call MarkDirty to invalidate the cached matrix of the whole subtree. The
 * matrix is rebuilt when next read. Hierarchy changes move the owning unique_ptr between a
 * parent's child list and a scene's root list, so sibling order is simply the order in those
 * vectors.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Engine {
namespace {
// One counter serves every transform, so each new version is larger than those handed out before,
// on whichever object.
uint64_t g_transformVersion = 1;
}  // namespace

Transform::Transform() = default;

uint64_t Transform::version() const {
    return m_version;
}

// Visits the whole subtree even if a child is already dirty, because each descendant also needs a
// new version for caches that compare it.
void Transform::MarkDirty() {
    m_worldDirty = true;
    m_version = ++g_transformVersion;
    for (int i = 0, n = childCount(); i < n; ++i)
        GetChild(i)->MarkDirty();
}

int Transform::childCount() const {
    return static_cast<int>(gameObject()->m_children.size());
}

Transform* Transform::GetChild(int index) const {
    auto& c = gameObject()->m_children;
    if (index < 0 || index >= static_cast<int>(c.size()))
        return nullptr;
    return c[index]->transform();
}

// Null means the object has no parent; callers then turn to the scene's root list.
std::vector<std::unique_ptr<GameObject>>* Transform::SiblingVector() const {
    if (m_parent)
        return &m_parent->gameObject()->m_children;
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (auto* sib = SiblingVector()) {
        for (size_t i = 0; i < sib->size(); ++i)
            if ((*sib)[i].get() == gameObject())
                return static_cast<int>(i);
        return -1;
    }
    Scene* s = gameObject()->m_rootScene;
    return s ? s->RootIndex(gameObject()) : -1;
}

// Reordering changes no world value, so neither the dirty flag nor version() is touched.
void Transform::SetSiblingIndex(int index) {
    if (auto* sib = SiblingVector()) {
        int cur = GetSiblingIndex();
        index = std::clamp(index, 0, static_cast<int>(sib->size()) - 1);
        if (cur == index || cur < 0)
            return;
        if (gameObject()->isUI())
            GameObject::NoteUIChange();
        auto obj = std::move((*sib)[cur]);
        sib->erase(sib->begin() + cur);
        sib->insert(sib->begin() + index, std::move(obj));
        return;
    }
    if (Scene* s = gameObject()->m_rootScene)
        s->MoveRoot(gameObject(), index);
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Transform::SetAsLastSibling() {
    // Relies on the clamp in SetSiblingIndex or Scene::MoveRoot to bring this down to the last
    // valid index.
    SetSiblingIndex(1 << 30);
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    // Each pass resolves one name: for "Image/TxtName" the slash is at 5, so "Image" is matched
    // first, then start becomes 6 and "TxtName" is matched among its children.
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        Transform* next = nullptr;
        for (int i = 0, n = cur->childCount(); i < n; ++i) {
            Transform* c = cur->GetChild(i);
            // Skipping objects already marked for destruction lets a live sibling of the same name
            // be found instead.
            if (c->gameObject()->name() == part && !c->gameObject()->destroyRequested()) {
                next = c;
                break;
            }
        }
        cur = next;
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return const_cast<Transform*>(cur);
}

// A transform counts as a child of itself, which is how SetParent also refuses an object as its
// own parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == ancestor)
            return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent)
        return;
    if (parent && parent->IsChildOf(this))
        return;  // would make a cycle
    GameObject* self = gameObject();
    // World values must be read before the detach, while the old parent still defines them.
    const glm::vec3 wp = position();
    const glm::quat wr = rotation();
    const glm::vec3 ws = lossyScale();

    // Detach, keeping ownership in hand.
    std::unique_ptr<GameObject> owned;
    // Fetched now because a move to the root needs the scene after the object has left its old
    // parent.
    Scene* scene = self->scene();
    if (m_parent) {
        auto& sib = m_parent->gameObject()->m_children;
        for (auto it = sib.begin(); it != sib.end(); ++it)
            if (it->get() == self) {
                owned = std::move(*it);
                sib.erase(it);
                break;
            }
    } else if (self->m_rootScene) {
        owned = self->m_rootScene->TakeRoot(self);
    }
    // Without the owning pointer nothing can be handed over, so the hierarchy stays as it was.
    if (!owned)
        return;
    if (self->isUI() || (parent && parent->gameObject()->isUI()))
        GameObject::NoteUIChange();

    m_parent = parent;
    if (parent) {
        parent->gameObject()->m_children.push_back(std::move(owned));
    } else {
        scene->AddRoot(std::move(owned));
    }
    if (worldPositionStays) {
        setPosition(wp);
        setRotation(wr);
        glm::vec3 ps = parent ? parent->lossyScale() : glm::vec3(1.0f);
        // World scale 6 under a parent scale of 2 gives local 3; an axis where the parent's scale
        // is 0 takes the world scale as it is, avoiding a division by zero.
        setLocalScale(glm::vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                                ps.z != 0 ? ws.z / ps.z : ws.z));
    }
    // Needed when local values are kept: no setter ran, yet the new parent changes the world
    // matrix.
    MarkDirty();
    self->RefreshActiveInHierarchy(parent ? parent->gameObject()->activeInHierarchy() : true);
}

void Transform::setLocalPosition(const glm::vec3& p) {
    m_localPosition = p;
    MarkDirty();
}
void Transform::setLocalRotation(const glm::quat& r) {
    // Normalising here keeps the stored rotation at unit length however many rotations are
    // multiplied in.
    m_localRotation = glm::normalize(r);
    MarkDirty();
}
void Transform::setLocalScale(const glm::vec3& s) {
    m_localScale = s;
    MarkDirty();
}

glm::vec3 Transform::localEulerAngles() const {
    return glm::degrees(glm::eulerAngles(m_localRotation));
}

void Transform::setLocalEulerAngles(const glm::vec3& d) {
    setLocalRotation(glm::quat(glm::radians(d)));
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (m_worldDirty) {
        // Applied to a point from right to left: scale, then rotate, then translate. A dirty
        // parent is rebuilt first by the recursive call.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), m_localPosition) * glm::toMat4(m_localRotation) *
                          glm::scale(glm::mat4(1.0f), m_localScale);
        m_world = m_parent ? m_parent->localToWorldMatrix() * local : local;
        m_worldDirty = false;
    }
    return m_world;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::position() const {
    return glm::vec3(localToWorldMatrix()[3]);
}

glm::quat Transform::rotation() const {
    // Multiplies quaternions up the chain instead of extracting them from the matrix, so scale
    // does not enter.
    return m_parent ? glm::normalize(m_parent->rotation() * m_localRotation) : m_localRotation;
}

glm::vec3 Transform::lossyScale() const {
    // A per-axis product that ignores rotation, so it is only approximate when a rotated child
    // sits under a non-uniformly scaled parent.
    return m_parent ? m_parent->lossyScale() * m_localScale : m_localScale;
}

void Transform::setPosition(const glm::vec3& p) {
    setLocalPosition(m_parent ? glm::vec3(m_parent->worldToLocalMatrix() * glm::vec4(p, 1.0f)) : p);
}

void Transform::setRotation(const glm::quat& r) {
    // Undoes the parent's rotation, so that rotation() multiplies it back in and returns r.
    setLocalRotation(m_parent ? glm::inverse(m_parent->rotation()) * r : r);
}

glm::vec3 Transform::eulerAngles() const {
    return glm::degrees(glm::eulerAngles(rotation()));
}

void Transform::setEulerAngles(const glm::vec3& d) {
    setRotation(glm::quat(glm::radians(d)));
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const {
    return rotation() * d;
}

// Without worldSpace, delta follows the object's own axes but not its scale: turned 90 degrees
// about Y, a delta of (0, 0, 1) moves it along world +X.
void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
    if (worldSpace)
        setPosition(position() + delta);
    else
        setPosition(position() + rotation() * delta);
}

// Multiplying on the left turns about the world axes, on the right about the object's own.
void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    glm::quat q(glm::radians(eulerDegrees));
    if (worldSpace)
        setRotation(q * rotation());
    else
        setLocalRotation(m_localRotation * q);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 dir = target - position();
    // Compares squared length, so a target within about 1e-6 units is ignored; normalising a zero
    // vector would give NaN.
    if (glm::dot(dir, dir) < 1e-12f)
        return;
    // The left-handed variant points +Z at the target, matching forward().
    setRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

}  // namespace Engine
