#pragma once

#include "models/schedule/schedule-entry.model.h"

#include <QMetaType>
#include <QObject>

#include <optional>

namespace movara {

/// What a drag of a schedule day carries: the day, the position of its cell in the grid it left (filler
/// cells counted; none for a day dragged in from a routine library) and whether it is a copy (Shift was held
/// when the drag began).
class DraggedScheduleEntry {
    Q_GADGET
public:
    ScheduleEntry entry;
    std::optional<int> index;
    bool isCopy = false;
};

} // namespace movara

Q_DECLARE_METATYPE(movara::DraggedScheduleEntry)
