/*
 * Keeps a process-wide table that pairs each event key with one type-erased listener list, and
 * holds every key to a single listener type. OnListenerAdding and OnListenerRemoving check a
 * request and either return the slot to modify or throw with the table unchanged.
 * OnListenerRemoved then drops an entry that has no listeners left. Lookups are linear, and
 * entries stay in the order they were added.
 */
#include "framework/events/EventCenter.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/Log.h"
#include "framework/core/FrameworkException.h"

namespace NimbusFramework {

namespace {
// Fills "{0}", "{1}"... with the given texts.
std::string Format(std::string text, std::initializer_list<std::string> args) {
    int index = 0;
    for (const std::string& arg : args) {
        const std::string mark = "{" + std::to_string(index++) + "}";
        // The search resumes after the inserted text, so a first argument that itself contains
        // "{0}" is inserted once instead of being replaced forever.
        for (size_t pos = text.find(mark); pos != std::string::npos; pos = text.find(mark, pos + arg.size()))
            text.replace(pos, mark.size(), arg);
    }
    return text;
}
}  // namespace

std::vector<EventCenter::Entry>& EventCenter::m_EventTable() {
    static std::vector<Entry> table;
    return table;
}

std::unique_ptr<EventDelegate>* EventCenter::Find(const EventKey& eventType) {
    for (auto& entry : m_EventTable())
        if (entry.key == eventType)
            return &entry.listeners;
    return nullptr;
}

// The returned reference points into the table's vector, so it must be used before another event
// is added or erased, which can move the slot. For a new event the slot is still null.
std::unique_ptr<EventDelegate>& EventCenter::OnListenerAdding(const EventKey& eventType,
                                                              const std::type_info& type,
                                                              TypeNameFn typeName) {
    std::unique_ptr<EventDelegate>* slot = Find(eventType);
    if (!slot) {
        m_EventTable().push_back(Entry{eventType, nullptr});
        slot = &m_EventTable().back().listeners;
    }
    const EventDelegate* current = slot->get();
    // typeid of the dereferenced pointer gives the list's dynamic type, so a CallBackList<int> is
    // not accepted where a CallBackList<float> is stored; a null slot takes either.
    if (current && typeid(*current) != type)
        throw FrameworkException(
            Format("尝试为事件{0}添加不同类型的委托，当前事件所对应的委托是{1}，要添加的委托类型为{2}",
                   {eventType.Name(), current->typeName(), typeName()}));
    return *slot;
}

std::unique_ptr<EventDelegate>& EventCenter::OnListenerRemoving(const EventKey& eventType,
                                                                const std::type_info& type,
                                                                TypeNameFn typeName) {
    std::unique_ptr<EventDelegate>* slot = Find(eventType);
    if (!slot)
        throw FrameworkException(Format("移除监听错误：没有事件码{0}", {eventType.Name()}));
    const EventDelegate* current = slot->get();
    // Has to come before the typeid test below, which would throw std::bad_typeid on a null
    // pointer.
    if (!current || current->count() == 0)
        throw FrameworkException(Format("移除监听错误：事件{0}没有对应的委托", {eventType.Name()}));
    if (typeid(*current) != type)
        throw FrameworkException(
            Format("移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}",
                   {eventType.Name(), current->typeName(), typeName()}));
    return *slot;
}

void EventCenter::OnListenerRemoved(const EventKey& eventType) {
    auto& table = m_EventTable();
    auto it = std::find_if(table.begin(), table.end(), [&](const Entry& e) { return e.key == eventType; });
    // Erasing the emptied entry also frees the key to be added again with a different listener
    // type.
    if (it != table.end() && (!it->listeners || it->listeners->count() == 0))
        table.erase(it);
}

void EventCenter::BroadcastTypeError(const EventKey& eventType) {
    throw FrameworkException(Format("广播事件错误：事件{0}对应委托具有不同的类型", {eventType.Name()}));
}

int EventCenter::EventCount() {
    return static_cast<int>(m_EventTable().size());
}

void EventCenter::Print() {
    std::string text = Format("<color=red>[Event]</color> EventAmount:{0}\n", {std::to_string(EventCount())});
    for (const Entry& entry : m_EventTable()) {
        const size_t count = entry.listeners ? entry.listeners->count() : 0;
        text +=
            Format("<color=green>{0}    reference:{1}</color>\n", {entry.key.Name(), std::to_string(count)});
        if (entry.listeners)
            for (const std::string& target : entry.listeners->targets())
                text += Format("------{0}\n", {target});
    }
    Engine::Log::Info(text);
}

void EventCenter::Clear() {
    m_EventTable().clear();
}

}  // namespace NimbusFramework
