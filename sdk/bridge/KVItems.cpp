/*
 * Keeps keyed values in one vector in insertion order, so every lookup is a linear scan. The list
 * constructor and Set both go through SetEntry, which holds each key to one entry. ToArray copies
 * the entries into the flat form, while ToText works on a single value and needs no bag.
 */
#include "sdk/bridge/KVItems.h"

#include <charconv>

namespace TempoDrive {

namespace {

// to_chars writes the fewest digits that read back as the same F, so 0.1f gives "0.1"; the
// overload must therefore see a float, not a widened double.
template <class F>
std::string ShortestText(F value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    if (ec != std::errc())
        return std::to_string(value);
    return std::string(buffer, end);
}

}  // namespace

KVItems::KVItems(std::initializer_list<Entry> entries) {
    for (const auto& entry : entries)
        SetEntry(entry.first, entry.second);
}

void KVItems::SetEntry(std::string key, KVValue value) {
    for (auto& entry : m_entries) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    m_entries.emplace_back(std::move(key), std::move(value));
}

bool KVItems::Remove(std::string_view key) {
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->first == key) {
            m_entries.erase(it);
            return true;
        }
    }
    return false;
}

// The pointer aims into m_entries, so a later Set, Remove or Clear can leave it dangling.
const KVValue* KVItems::Find(std::string_view key) const {
    for (const auto& entry : m_entries)
        if (entry.first == key)
            return &entry.second;
    return nullptr;
}

KVArray KVItems::ToArray() const {
    KVArray array;
    array.reserve(m_entries.size() * 2);
    for (const auto& [key, value] : m_entries) {
        array.emplace_back(std::in_place_type<std::string>, key);
        array.push_back(value);
    }
    return array;
}

std::string KVItems::ToText(const KVValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // bool needs its own branch: std::to_string(true) would give "1".
            if constexpr (std::is_same_v<T, std::string>)
                return v;
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "true" : "false";
            else if constexpr (std::is_floating_point_v<T>)
                return ShortestText(v);
            else
                return std::to_string(v);
        },
        value);
}

}  // namespace TempoDrive
