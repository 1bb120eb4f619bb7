#pragma once

#include "models/json.h"

#include <string>

namespace movara {

/// One question with its answer, as programs and info blocks list them.
class ProgramFaqItem {
public:
    std::string question;
    std::string answer;

    /// Both keys are required texts and always written.
    static ProgramFaqItem fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const ProgramFaqItem &) const = default;
};

} // namespace movara
