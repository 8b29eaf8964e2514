#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/ui/Text.h"
#include "framework/events/EnumNames.h"

namespace NimbusFramework {

// Sets a label to a value's text form. Floats print in their shortest exact form ("1.5", "3", "0.1");
// an enumeration value prints as its member name (EnumNames), or its number when it has none. A null
// label is ignored.
class TextExtent {
public:
    static void SetText(Engine::Text* label, std::string_view text);
    static void SetText(Engine::Text* label, float value);
    static void SetText(Engine::Text* label, int value);
    template <class E>
    requires std::is_enum_v<E>
    static void SetText(Engine::Text* label, E value) {
        SetText(label, std::string_view(EnumNames<E>::Name(value)));
    }
};

}  // namespace NimbusFramework
