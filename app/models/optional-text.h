#pragma once

#include <optional>
#include <string>

namespace movara {

/// Whether an optional text is present and holds at least one character.
inline bool hasText(const std::optional<std::string> &text)
{
    return text && !text->empty();
}

} // namespace movara
