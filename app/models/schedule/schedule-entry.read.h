#pragma once

#include "models/schedule/schedule-entry.model.h"

namespace movara {

/// What every read of a day does once its keys are in, for a reader of another form than the JSON value: a
/// day that holds a real workout id is never missed.
void settleReadDay(ScheduleEntry &day);

} // namespace movara
