#pragma once

#include <any>
#include <vector>

namespace NimbusFramework {

// Untyped arguments handed from an opener to a view's OnInit and OnShow, or to a command; each view or
// command documents what it expects in each position. Read with std::any_cast, checking has_value() and
// the type first: a missing or mistyped argument is the opener's mistake, not a reason to crash.
using ViewArgs = std::vector<std::any>;

}  // namespace NimbusFramework
