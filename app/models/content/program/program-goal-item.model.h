#pragma once

#include "models/json.h"

#include <cstdint>
#include <string>

namespace movara {

/// One goal of a program with its icon.
class ProgramGoalItem {
public:
    std::string title;
    std::string subtitle;
    /// The code point of the goal's icon in the icon font.
    int64_t iconCodePoint = 0;

    /// The keys, in written order.
    static const json::FieldTable<ProgramGoalItem> kFields;

    /// Every key is required and always written.
    static ProgramGoalItem fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
