#pragma once

#include <concepts>
#include <map>
#include <string>
#include <type_traits>

namespace NimbusFramework {

// Member names of enumerations, for messages and labels. An enumeration can name its members either by a
// function `const char* EnumMemberName(E)` next to it (found by argument-dependent lookup, returning null
// for values without a name) or by registering them at run time. Values with no name print as their
// number.
template <class E>
requires std::is_enum_v<E>
class EnumNames {
public:
    static void Register(E value, std::string name) { Table()[Key(value)] = std::move(name); }

    static std::string Name(E value) {
        if constexpr (requires {
                          { EnumMemberName(value) } -> std::convertible_to<const char*>;
                      }) {
            if (const char* fixed = EnumMemberName(value))
                return fixed;
        }
        const auto& table = Table();
        if (auto it = table.find(Key(value)); it != table.end())
            return it->second;
        return std::to_string(Key(value));
    }

private:
    using Underlying = std::underlying_type_t<E>;
    static auto Key(E value) {
        if constexpr (std::is_signed_v<Underlying>)
            return static_cast<long long>(value);
        else
            return static_cast<unsigned long long>(value);
    }
    static auto& Table() {
        static std::map<decltype(Key(E{})), std::string> table;
        return table;
    }
};

}  // namespace NimbusFramework
