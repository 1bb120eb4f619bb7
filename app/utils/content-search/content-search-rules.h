#pragma once

#include "utils/content-search/taggable-content.h"

#include <string>
#include <vector>

namespace movara::contentSearch {

/// At most this many results are published, and each paged source is asked for this many.
inline constexpr int kMaxResults = 20;

/// The text without white space and hyphen-minus characters.
std::string normalize(const std::string &text);
std::string lowerCased(const std::string &text);
/// Whether the text, lower-cased and normalised, contains the normalised query.
bool matches(const std::string &text, const std::string &normalizedQuery);

/// The create actions offered for the lower-cased query: all of them for an empty query or one with an
/// action word, else those whose keywords it contains; the coach-only ones only for a coach.
std::vector<TaggableContent> creationSuggestions(const std::string &lowerQuery, bool isCoach);

/// Create actions first, then titles equal to the normalised query, then by lower-cased title; the first
/// kMaxResults.
std::vector<TaggableContent> ranked(std::vector<TaggableContent> items, const std::string &normalizedQuery);

} // namespace movara::contentSearch
