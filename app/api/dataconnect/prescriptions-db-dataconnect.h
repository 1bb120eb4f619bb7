#pragma once

// The selected organisation's prescriptions (reusable set prescriptions) in the relational database: the full
// list, one by id, the save and the deletion, and the paged list and search of the coach workspace, which fall
// back to the full list paged in memory.

#include "api/dataconnect/_base.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"

#include <QFuture>

#include <optional>
#include <string>
#include <vector>

namespace movara::dataconnect {

/// Every prescription of the selected organisation; empty without a selection, none under the test harness
/// or when the read fails (logged).
QFuture<std::optional<std::vector<ExerciseBehavior>>> fetchPrescriptionsDataConnect();
/// The prescription; none when there is none, the service refuses it or the read fails. Never fails.
QFuture<std::optional<ExerciseBehavior>> fetchPrescriptionDataConnect(const std::string &id);
/// Saves every field of the prescription, null where it has none, in its own organisation or else the
/// selected one; the creator is its own or else the signed-in user. Fails "Organization ID is required" when
/// neither names an organisation.
QFuture<void> pushPrescriptionDataConnect(const ExerciseBehavior &prescription);
QFuture<void> deletePrescriptionDataConnect(const std::string &id);
/// A page ordered by name for the sort key "name" and by creation time otherwise; when the page or its count
/// fails, the full list sorted and paged in memory.
QFuture<PaginatedResult<ExerciseBehavior>> fetchPrescriptionsPaginatedDataConnect(int64_t limit, int64_t offset, bool sortAscending,
                                                                                  const std::optional<std::string> &sortKey);
/// The same for the prescriptions whose name holds the query; the fallback matches it ignoring case.
QFuture<PaginatedResult<ExerciseBehavior>> searchPrescriptionsPaginatedDataConnect(const std::string &query, int64_t limit,
                                                                                   int64_t offset, bool sortAscending = true,
                                                                                   const std::optional<std::string> &sortKey = std::nullopt);

/// A prescription row's JSON object as a prescription, its creation time in epoch milliseconds.
ExerciseBehavior mapPrescriptionFromDataConnect(const Json &row);

} // namespace movara::dataconnect
