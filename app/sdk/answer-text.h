#pragma once

#include "models/json.h"

#include <string_view>

namespace movara::dataconnect {

/// Parses the JSON text of an operation's answer into the same value as Json::parse(text) would, with the
/// same failures. An answer is mostly rows of plain keys, texts and numbers: those are read in one pass and
/// each object is built at its final size, where the general parser copies every member again as an object
/// grows. Anything rarer (a "\u" escape, a number outside the 64-bit range, deep nesting, a fault) is left
/// to the general parser, so that its value and its failure stay exactly the general parser's.
Json parseAnswerText(std::string_view text);

} // namespace movara::dataconnect
