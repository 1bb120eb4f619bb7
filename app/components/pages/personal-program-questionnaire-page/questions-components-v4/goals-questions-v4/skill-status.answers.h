#pragma once

#include "models/json.h"

#include <QString>
#include <QVariantMap>

#include <initializer_list>
#include <optional>
#include <string>

namespace movara::goals_questions_v4 {

// The level answers under "skillStatus" → group → key: option indexes, 0 "No", 1 "Yes", 2 "Unsure".

/// The stored index; none when the section, the group or the value is missing or not a number.
std::optional<int> skillStatusAnswer(const Json &answers, const char *group, const char *key);
/// Whether the stored index is 1 ("Yes"); an absent one is not.
bool skillStatusIsYes(const Json &answers, const char *group, const char *key);
/// Stores the index, creating "skillStatus" and the group on the way; nothing else changes.
void setSkillStatusAnswer(Json &answers, const std::string &group, const std::string &key, int index);
/// Whether "priorities" → "skills" holds any of the values; a missing list holds nothing.
bool skillsContainAny(const Json &answers, std::initializer_list<const char *> skills);

/// One level question as its view draws it: {group, key, text, imageUrl (a path under the preview host),
/// selectedIndex (-1 for none), kind ("threeWay", "yesNo" or "rings")}.
QVariantMap levelQuestionRow(const Json &answers, const char *group, const char *key, const char *textKey,
                             const char *image, const char *kind = "threeWay");

} // namespace movara::goals_questions_v4
