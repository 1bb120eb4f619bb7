#pragma once

#include "models/content/program/program-equipment-item.model.h"
#include "models/content/program/titled-items.h"

namespace movara {

/// A titled group of suggested equipment.
using ProgramEquipment = TitledItems<ProgramEquipmentItem>;

} // namespace movara
