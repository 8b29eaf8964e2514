#pragma once

// KVItems: the ordered key -> value bag that carries analytics attributes and user properties.
//
//   using KVValue = std::variant<int32_t, int64_t, float, double, bool, std::string>;
//   using KVArray = std::vector<KVValue>;              // flat form: key, value, key, value...
//
//   class KVItems {
//       using Entry = std::pair<std::string, KVValue>;
//       KVItems();
//       KVItems(std::initializer_list<Entry> entries);   // later duplicates replace earlier ones
//       template <class K, class V> KVItems& Set(const K& key, const V& value);
//                                   // add, or replace in place (a replaced key keeps its position)
//       bool Remove(std::string_view key);           // later entries keep their order
//       bool ContainsKey(std::string_view key) const;
//       const KVValue* Find(std::string_view key) const;   // null when absent
//       size_t Count() const; bool Empty() const; void Clear();
//       const std::vector<Entry>& Entries() const;   // insertion order; also begin() / end()
//       KVArray ToArray() const;                     // key, value, key, value... in insertion order
//
//       template <class K> static std::string KeyText(const K& key);
//       template <class V> static KVValue MakeValue(const V& value);
//       static std::string ToText(const KVValue& value);
//   };
//
// Keys: strings, or enumeration values, stored as the member name (NimbusFramework::EnumNames), which is
// the key on the wire. Values (MakeValue): bool stays bool; signed integers up to 32 bits become int32_t;
// 64-bit and unsigned integers become int64_t; float and double stay as they are; an enumeration value is
// stored as its member name; character strings become std::string.
// ToText: integers in decimal, float and double in their shortest round-trip form ("0.1"), bools as
// "true" / "false", strings unchanged.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "framework/events/EnumNames.h"

namespace TempoDrive {

using KVValue = std::variant<int32_t, int64_t, float, double, bool, std::string>;
using KVArray = std::vector<KVValue>;

class KVItems {
public:
    using Entry = std::pair<std::string, KVValue>;

    KVItems() = default;
    KVItems(std::initializer_list<Entry> entries);

    template <class K, class V>
    KVItems& Set(const K& key, const V& value) {
        SetEntry(KeyText(key), MakeValue(value));
        return *this;
    }

    bool Remove(std::string_view key);
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    const KVValue* Find(std::string_view key) const;
    size_t Count() const { return m_entries.size(); }
    bool Empty() const { return m_entries.empty(); }
    void Clear() { m_entries.clear(); }

    const std::vector<Entry>& Entries() const { return m_entries; }
    std::vector<Entry>::const_iterator begin() const { return m_entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return m_entries.end(); }

    KVArray ToArray() const;

    template <class K>
    static std::string KeyText(const K& key) {
        if constexpr (std::is_enum_v<K>)
            return NimbusFramework::EnumNames<K>::Name(key);
        else
            return std::string(std::string_view(key));
    }

    template <class V>
    static KVValue MakeValue(const V& value) {
        using T = std::decay_t<V>;
        if constexpr (std::is_same_v<T, KVValue>)
            return value;
        else if constexpr (std::is_same_v<T, bool>)
            return KVValue(std::in_place_type<bool>, value);
        else if constexpr (std::is_enum_v<T>)
            return KVValue(std::in_place_type<std::string>, NimbusFramework::EnumNames<T>::Name(value));
        else if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) <= 4)
            return KVValue(std::in_place_type<int32_t>, static_cast<int32_t>(value));
        else if constexpr (std::is_integral_v<T>)
            return KVValue(std::in_place_type<int64_t>, static_cast<int64_t>(value));
        else if constexpr (std::is_same_v<T, float>)
            return KVValue(std::in_place_type<float>, value);
        else if constexpr (std::is_floating_point_v<T>)
            return KVValue(std::in_place_type<double>, static_cast<double>(value));
        else
            return KVValue(std::in_place_type<std::string>, std::string(std::string_view(value)));
    }

    static std::string ToText(const KVValue& value);

private:
    void SetEntry(std::string key, KVValue value);

    std::vector<Entry> m_entries;
};

}  // namespace TempoDrive
