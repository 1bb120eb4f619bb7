#pragma once

#include "models/json.h"

#include <optional>
#include <string>

namespace movara {

/// A label of a program, such as its training frequency or split.
class ProgramTag {
public:
    std::optional<std::string> tag;
    /// What the label describes, such as "program frequency" or "program split".
    std::optional<std::string> description;

    /// The keys, in written order.
    static const json::FieldTable<ProgramTag> kFields;

    static ProgramTag fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
