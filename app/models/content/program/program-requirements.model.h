#pragma once

#include "models/content/program/program-requirement-item.model.h"
#include "models/content/program/titled-items.h"

namespace movara {

/// The requirements block of a program page.
using ProgramRequirements = TitledItems<ProgramRequirementItem>;

} // namespace movara
