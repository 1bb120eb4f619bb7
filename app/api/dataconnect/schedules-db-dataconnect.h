#pragma once

// Schedules in the relational database: the read of one schedule with its phases, the mapping of every
// schedule row to the schedule model, the save with every column, the deletion, and the lists of the selected
// organisation's schedules for the coach workspace.

#include "api/dataconnect/_base.h"
#include "models/schedule/sequential-schedule.model.h"

#include <QFuture>

#include <optional>
#include <string>

namespace movara::dataconnect {

/// The schedule of the selected organisation; null when there is none, no organisation is selected or the
/// read fails (logged). Never fails.
QFuture<SchedulePtr> fetchScheduleWithPhasesDataConnect(const std::string &id);
/// Saves the schedule with every column it has, null where it has no value, so a read and a save keep the
/// stored row as it was. A template goes with its search text. Fails "Organization ID is required" when the
/// schedule has no organisation and none is selected.
QFuture<void> upsertScheduleWithPhasesDataConnect(const SequentialSchedule &schedule);
QFuture<void> deleteScheduleDataConnect(const std::string &id);

// Pages of the selected organisation's schedules, by creation time (newest first unless sortAscending), with
// their count; an empty page without a selection. Their rows carry no phases.
QFuture<PaginatedResult<SchedulePtr>> searchOrgSchedulesPaginatedDataConnect(const std::string &query, int64_t limit,
                                                                            int64_t offset, bool sortAscending = true);
QFuture<PaginatedResult<SchedulePtr>> fetchOrgSchedulesPaginatedDataConnect(int64_t limit, int64_t offset, bool sortAscending);
QFuture<PaginatedResult<SchedulePtr>> fetchTemplateSchedulesPaginatedDataConnect(int64_t limit, int64_t offset,
                                                                                bool sortAscending);
QFuture<PaginatedResult<SchedulePtr>> fetchSchedulesWithoutEmbeddingDataConnect(int64_t limit, int64_t offset,
                                                                               bool sortAscending);
/// The selected organisation's schedules made from the template, with their phases; empty without a selection
/// or when the read fails (logged). Never fails.
QFuture<std::vector<SchedulePtr>> fetchSchedulesByTemplateDataConnect(const std::string &templateId);

/// A schedule row's JSON object as a schedule: timestamps as epoch milliseconds, no phases as an empty list.
SchedulePtr mapScheduleFromDataConnect(const Json &row);
/// The title, the tag texts and the first five phase titles, as the service's semantic search reads them.
std::string buildScheduleEmbeddingText(const Schedule &schedule);
/// The timestamp of epoch milliseconds.
Timestamp millisToTimestamp(int64_t millis);

} // namespace movara::dataconnect
