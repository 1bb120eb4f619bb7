#pragma once

#include <string>
#include <string_view>

namespace movara::backend::dataconnect {

/// Appends a stored list or JSON value as parseDocumentText(stored).dump() writes it, straight from its text:
/// white space dropped, texts, integers, flags and nulls copied, reals written as the JSON writer writes them.
/// Returns false, with out as it was, for what only the parser can answer for: an escape or a byte outside
/// ASCII in a text, an integer that is not plainly in range, a repeated key, deep nesting or any fault. The
/// caller then parses and writes the value, so its result and its failure stay the parser's.
bool appendStoredDocument(std::string &out, std::string_view stored);

/// Appends a real as Json(value).dump() writes it (the shortest text that reads back the same, "null" for NaN
/// and the infinities), without the JSON value and the writer's buffers.
void appendJsonReal(std::string &out, double value);

} // namespace movara::backend::dataconnect
