#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace movara::mentions {

/// Where each tag's "@" stands in the text, one position per display text in the order given; npos for a
/// tag whose mention is not (or no longer) in the text. Only a tag-opening "@" counts: one at the start or
/// after a blank or line break, followed by the next tag's display text. Any other "@" (an e-mail address,
/// a typed sign) stays text and does not shift the tags after it. Positions are byte offsets.
std::vector<size_t> tagPositions(std::string_view text, const std::vector<std::string> &displayTexts);

/// Whether the "@" at the position may open a tag: at the start or after a blank or line break.
bool opensTag(std::string_view text, size_t at);

} // namespace movara::mentions
