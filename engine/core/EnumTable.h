#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace Engine {

// Member names of an enumeration, kept in one list so that the declaration, the printed name and the
// parsed name cannot drift apart. The list is an X-macro of (member, value) pairs:
//
//   #define TEMPODRIVE_LANGUAGE_TYPE(X) X(ZH, 0) X(TC, 1) X(EN, 2)
//   enum class LanguageType { TEMPODRIVE_LANGUAGE_TYPE(ENGINE_ENUM_MEMBER) };
//   ENGINE_ENUM_NAMES(LanguageType, TEMPODRIVE_LANGUAGE_TYPE)
//
// ENGINE_ENUM_NAMES, at namespace scope next to the enumeration, defines `EnumMemberName(E)` (the member
// name, null for a value outside the list) and the rows EnumTable<E> reads, both found by
// argument-dependent lookup. ENGINE_ENUM_NAMES_OR gives another text than null for unlisted values.
// The name is the member's identifier, so a member is renamed in one place.
template <class E>
class EnumTable {
public:
    // (member, name) rows: every listed member, in declaration order.
    static constexpr const auto& Rows() { return kRows; }

    static constexpr const char* Name(E value, const char* unlisted = nullptr) {
        for (const auto& [member, name] : kRows)
            if (member == value)
                return name;
        return unlisted;
    }

    // The member with exactly that name (case matters), or none.
    static constexpr std::optional<E> Parse(std::string_view name) {
        for (const auto& [member, memberName] : kRows)
            if (name == memberName)
                return member;
        return std::nullopt;
    }
    // The same, into out; false (out untouched) for any other text.
    static constexpr bool TryParse(std::string_view name, E& out) {
        const std::optional<E> member = Parse(name);
        if (member)
            out = *member;
        return member.has_value();
    }

private:
    static constexpr auto kRows = EnumTableRows(E{});
};

}  // namespace Engine

#define ENGINE_ENUM_MEMBER(member, value) member = value,
#define ENGINE_ENUM_ROW(member, value) Row{member, #member},

#define ENGINE_ENUM_NAMES_OR(Enum, MEMBERS, unlisted)            \
    constexpr auto EnumTableRows(Enum) {                         \
        using enum Enum;                                         \
        using Row = std::pair<Enum, const char*>;                \
        return std::array{MEMBERS(ENGINE_ENUM_ROW)};             \
    }                                                            \
    constexpr const char* EnumMemberName(Enum value) {           \
        return ::Engine::EnumTable<Enum>::Name(value, unlisted); \
    }

#define ENGINE_ENUM_NAMES(Enum, MEMBERS) ENGINE_ENUM_NAMES_OR(Enum, MEMBERS, nullptr)
