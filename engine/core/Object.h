#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// Base of everything the engine can destroy and reference weakly: scene objects, components, assets.
// Each live object owns one slot of a process-wide table; a Ref<T> stores the slot and its generation, so
// a reference to a destroyed object reads as null instead of dangling.
class Object {
public:
    Object();
    explicit Object(std::string name);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    // True from the call of Destroy until the object is freed at the end of the frame.
    bool destroyRequested() const { return m_destroyRequested; }

    uint32_t slot() const { return m_slot; }
    uint32_t generation() const { return m_generation; }

    // Resolves a slot and generation to the live object, or null.
    static Object* Resolve(uint32_t slot, uint32_t generation);
    static size_t LiveCount();

protected:
    friend class Runtime;
    friend class GameObject;
    friend class Component;
    bool m_destroyRequested = false;

private:
    std::string m_name;
    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
};

}  // namespace Engine
