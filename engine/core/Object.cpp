#include "engine/core/Object.h"

#include <vector>

#include "engine/core/Check.h"

namespace Engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

// Slot 0 is never handed out, so a default Ref is null. The tables are never freed: objects owned by
// other statics are destroyed at process exit, after function-local statics made later are gone.
std::vector<Slot>& Slots() {
    static auto* slots = new std::vector<Slot>(1);
    return *slots;
}
std::vector<uint32_t>& FreeSlots() {
    static auto* free = new std::vector<uint32_t>();
    return *free;
}
size_t g_live = 0;

}  // namespace

Object::Object() : Object(std::string()) {}

Object::Object(std::string name) : m_name(std::move(name)) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    if (!free.empty()) {
        m_slot = free.back();
        free.pop_back();
    } else {
        m_slot = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[m_slot].object = this;
    m_generation = slots[m_slot].generation;
    ++g_live;
}

Object::~Object() {
    auto& slot = Slots()[m_slot];
    // A mismatch means the object was freed twice or its slot reused while it lived: every Ref is suspect.
    ENGINE_ASSERT(slot.object == this && slot.generation == m_generation, "object slot table");
    slot.object = nullptr;
    ++slot.generation;
    FreeSlots().push_back(m_slot);
    --g_live;
}

Object* Object::Resolve(uint32_t slot, uint32_t generation) {
    auto& slots = Slots();
    if (slot == 0 || slot >= slots.size())
        return nullptr;
    const Slot& s = slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

size_t Object::LiveCount() {
    return g_live;
}

}  // namespace Engine
