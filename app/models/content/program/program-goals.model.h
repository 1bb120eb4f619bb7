#pragma once

#include "models/content/program/program-goal-item.model.h"
#include "models/json.h"

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The goals block of a program page.
class ProgramGoals {
public:
    std::optional<std::string> title;
    std::optional<std::string> subtitle;
    std::optional<std::vector<ProgramGoalItem>> items;

    /// The keys, in written order.
    static const json::FieldTable<ProgramGoals> kFields;

    static ProgramGoals fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
