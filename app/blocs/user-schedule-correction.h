#pragma once

#include "models/user.model.h"

#include <cstdint>

namespace movara {

/// Keeps a user's weekly day plan current at the instant given (epoch milliseconds, read in local time):
/// a plan whose week is over with every routine done starts again this week; when the first open routine
/// day is past and the user did not switch the shift off, the routines move so that it falls on today,
/// and the days before today are marked done and skipped. Returns whether the plan changed.
bool correctUserSchedule(User &user, int64_t nowMs);

} // namespace movara
