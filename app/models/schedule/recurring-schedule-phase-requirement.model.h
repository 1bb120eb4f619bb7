#pragma once

#include "models/json.h"

#include <string>

namespace movara {

/// A progression and path that a recurring phase asks for.
class RecurringSchedulePhaseRequirement {
public:
    std::string progressionId;
    std::string pathId;

    /// The keys, in written order.
    static const json::FieldTable<RecurringSchedulePhaseRequirement> kFields;

    /// Both keys are required texts and always written.
    static RecurringSchedulePhaseRequirement fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
