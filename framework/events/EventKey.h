#pragma once

#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "framework/events/EnumNames.h"

namespace NimbusFramework {

// An event's key in the event center: a value of any enumeration. Two keys are equal only when both the
// enumeration type and the numeric value are equal, so EventName(5) and OtherEnum(5) are different events.
class EventKey {
public:
    template <class E>
    requires std::is_enum_v<E> EventKey(E value)  // implicit: every enumeration value is a key
        : m_type(typeid(E)), m_value(static_cast<long long>(value)), m_name(&NameOf<E>) {}

    // The member name ("SelectVehicle"), or the number for values without a name.
    std::string Name() const { return m_name(m_value); }

    bool operator==(const EventKey& other) const {
        return m_type == other.m_type && m_value == other.m_value;
    }

private:
    template <class E>
    static std::string NameOf(long long value) {
        return EnumNames<E>::Name(static_cast<E>(value));
    }

    std::type_index m_type;
    long long m_value;
    std::string (*m_name)(long long);
};

}  // namespace NimbusFramework
