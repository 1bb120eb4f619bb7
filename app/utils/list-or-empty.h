#pragma once

#include <optional>
#include <vector>

namespace movara {

/// The list an optional field holds, or an empty one when it is absent, read in place: `value_or` would
/// copy the whole list, and records such as evolutions carry whole presets.
template <typename T> const std::vector<T> &listOrEmpty(const std::optional<std::vector<T>> &list)
{
    static const std::vector<T> empty;
    return list ? *list : empty;
}

} // namespace movara
