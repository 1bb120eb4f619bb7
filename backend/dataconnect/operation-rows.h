#pragma once

#include "backend/json.h"

#include <string>
#include <string_view>

namespace movara::backend::dataconnect {

/// The variables of an operation taken from a record in the App's form: keys the operation does not declare,
/// and null values, are left out. Fails with std::logic_error for an operation the catalog lacks.
Json declaredVariables(std::string_view operation, const Json &record);

/// What the search matches a routine by: its name, subtitle and description, and the names of its first ten
/// exercises.
std::string routineEmbeddingText(const Json &routine);

/// The variables of "UpsertRoutineWithEmbedding" for a routine in the App's form, its search text included.
Json routineRowVariables(const Json &routine);

} // namespace movara::backend::dataconnect
