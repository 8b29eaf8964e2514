#pragma once

#include <string>
#include <string_view>

namespace NimbusFramework {

namespace TypeNameDetail {
template <class T>
constexpr std::string_view Raw() {
    // "... [with T = Ns::Foo; std::string_view = ...]" on g++ and clang.
    std::string_view p = __PRETTY_FUNCTION__;
    const auto start = p.find("T = ") + 4;
    auto end = p.find_first_of(";]", start);
    return p.substr(start, end - start);
}
}  // namespace TypeNameDetail

// The qualified name of T as the compiler spells it ("TempoDrive::Music", "int").
template <class T>
std::string QualifiedTypeName() {
    return std::string(TypeNameDetail::Raw<T>());
}

// The class name of T without namespaces or enclosing classes ("TimerSystem" for
// NimbusFramework::TimerSystem). Template arguments are kept as written.
template <class T>
std::string TypeName() {
    std::string_view full = TypeNameDetail::Raw<T>();
    // Only "::" outside template brackets separates scopes.
    size_t cut = 0;
    int depth = 0;
    for (size_t i = 0; i + 1 < full.size(); ++i) {
        if (full[i] == '<')
            ++depth;
        else if (full[i] == '>')
            --depth;
        else if (depth == 0 && full[i] == ':' && full[i + 1] == ':')
            cut = i + 2;
    }
    return std::string(full.substr(cut));
}

}  // namespace NimbusFramework
