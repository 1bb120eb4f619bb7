#pragma once

#include "models/content/program/program-section.model.h"

#include <optional>
#include <string>

namespace movara {

/// A section page that shows the program's recurring phase with a note.
class ProgramRecurringPhaseView : public ProgramSection {
public:
    static constexpr const char *kType = "recurring-schedule-view";

    std::optional<std::string> recurringNote;

    /// The keys, in written order.
    static const json::FieldTable<ProgramRecurringPhaseView> kFields;

    static ProgramRecurringPhaseView fromJson(const Json &j);
    Json toJson() const override;
};

} // namespace movara
