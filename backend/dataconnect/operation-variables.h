#pragma once

#include "backend/dataconnect/operation-catalog.h"
#include "backend/json.h"
#include "backend/sqlite-database.h"

#include <optional>
#include <string>
#include <string_view>

namespace movara::backend::dataconnect {

/// The variables of one request, checked against the operation's declaration: no unknown key, every
/// required one present and not null, every value of its declared kind. A failure is "invalid-argument".
class OperationVariables {
public:
    OperationVariables(const OperationSpec &operation, const Json &variables);

    /// Whether the request sent the key (possibly as null).
    bool isSet(std::string_view name) const;
    /// The text of a string or enumeration variable; none when unset or null.
    std::optional<std::string> text(std::string_view name) const;
    std::optional<int64_t> integer(std::string_view name) const;
    /// The value as a statement binds it: texts and integers as they are, flags as 0 or 1, JSON values and
    /// lists as JSON text; unset and null as SQL null.
    SqlValue sqlValue(std::string_view name) const;

private:
    const Json *find(std::string_view name) const;

    const OperationSpec &m_operation;
    Json m_values;
};

} // namespace movara::backend::dataconnect
