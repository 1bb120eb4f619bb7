#pragma once

// What a lookup by dotted key gave, for the assertions of the text tree tests.

#include "i18n/text-function.h"

#include <QString>

#include <optional>
#include <stdexcept>
#include <variant>

namespace movara::test {

/// The plain text of a lookup, or "<none>" for a function or nothing.
inline QString textOf(const std::optional<TextValue> &value)
{
    return value && std::holds_alternative<QString>(*value) ? std::get<QString>(*value) : QStringLiteral("<none>");
}

/// The function of a lookup; throws when the lookup gave a plain text or nothing.
inline TextFunction functionOf(const std::optional<TextValue> &value)
{
    if (!value || !std::holds_alternative<TextFunction>(*value))
        throw std::logic_error("not a text function");
    return std::get<TextFunction>(*value);
}

} // namespace movara::test
