#pragma once

#include "models/schedule/schedule-entry.model.h"

#include <vector>

namespace movara {

/// The button group that grows or shrinks a phase by whole weeks, and the copy of its last week.
namespace weekControls {

/// "Remove Week" needs a day to remove and an action to run.
constexpr bool showsRemove(size_t dayCount, bool hasAction) { return hasAction && dayCount >= 1; }
/// The copy button needs a whole week to copy and an action to run.
constexpr bool showsCopy(size_t dayCount, bool hasAction) { return hasAction && dayCount >= 7; }

/// The number of days that "Remove Week" leaves: a whole week goes, and a phase shorter than a week is
/// emptied.
constexpr size_t daysAfterRemovingWeek(size_t dayCount) { return dayCount >= 7 ? dayCount - 7 : 0; }

/// Seven new empty days, each with a day id of its own.
std::vector<ScheduleEntry> newWeek();

} // namespace weekControls

/// Copies of the last seven days, made through their stored form so that unknown keys travel along; each
/// copy is open again (not missed, no workout, no finish time) and has a new day id. Expects seven days or
/// more; fewer copy what there is. The days given are not changed.
std::vector<ScheduleEntry> copyLastWeekEntries(const std::vector<ScheduleEntry> &days);

} // namespace movara
