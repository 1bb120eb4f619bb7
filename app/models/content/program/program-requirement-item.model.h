#pragma once

#include "models/json.h"

#include <string>

namespace movara {

/// One requirement of a program: a value and what it asks for.
class ProgramRequirementItem {
public:
    std::string value;
    std::string text;

    /// The keys, in written order.
    static const json::FieldTable<ProgramRequirementItem> kFields;

    /// Both keys are required and always written.
    static ProgramRequirementItem fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
