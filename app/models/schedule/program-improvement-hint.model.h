#pragma once

#include "models/json.h"

#include <optional>
#include <string>

namespace movara {

enum class ProgramImprovementHintType { flaw, hint };

inline constexpr WireName<ProgramImprovementHintType> kProgramImprovementHintTypeWire[] = {
    {ProgramImprovementHintType::flaw, "flaw"},
    {ProgramImprovementHintType::hint, "hint"},
};

/// Written as its wire text wherever a field table writes it.
inline void to_json(Json &j, ProgramImprovementHintType value)
{
    j = enumToWire(kProgramImprovementHintTypeWire, value);
}

/// A remark of the program generator about a program: an issue and its proposed solution.
class ProgramImprovementHint {
public:
    std::optional<std::string> title;
    std::optional<std::string> issue;
    std::optional<std::string> solution;
    /// None is shown as a flaw.
    std::optional<ProgramImprovementHintType> type;

    /// The keys, in written order.
    static const json::FieldTable<ProgramImprovementHint> kFields;

    /// A type text other than the known ones reads as a flaw.
    static ProgramImprovementHint fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
