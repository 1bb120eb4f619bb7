#pragma once

// Lectures in the relational database, where they are kept as tutors: the read of one lecture and the pages
// and searches for the signed-in user, the unpaged title search, and the save and the deletion with the users
// a private lecture is assigned to.

#include "api/dataconnect/_base.h"
#include "models/tutor.model.h"

#include <QFuture>

#include <optional>
#include <string>
#include <vector>

namespace movara::dataconnect {

/// The lecture as the signed-in user may read it; none without a signed-in user, when there is no such
/// lecture or the read fails (logged). Never fails.
QFuture<std::optional<Tutor>> fetchLectureDataConnect(const std::string &id);
/// A page of the lectures the signed-in user may read, in the selected organisation when one is selected,
/// ordered by title for the sort key "title" and by creation time otherwise.
QFuture<PaginatedResult<Tutor>> fetchLecturesPaginatedDataConnect(int64_t limit, int64_t offset, bool sortAscending,
                                                                  const std::optional<std::string> &sortKey);
/// The same for the lectures whose title holds the query.
QFuture<PaginatedResult<Tutor>> searchLecturesPaginatedDataConnect(const std::string &query, int64_t limit, int64_t offset,
                                                                   bool sortAscending = true,
                                                                   const std::optional<std::string> &sortKey = std::nullopt);
/// The selected organisation's lectures whose title holds the query, without their assigned users; empty
/// without a selected organisation, none under the test harness or when the search fails (logged).
QFuture<std::optional<std::vector<Tutor>>> searchLecturesDataConnect(const std::string &query);

/// Saves the lecture row with every field, null where the lecture has none; then a private lecture that
/// names its assigned users gets exactly those assignments. Fails "Organization ID is required" when neither
/// the lecture nor the selection names an organisation, "Created by is required" without an author.
QFuture<void> pushLectureDataConnect(const Tutor &lecture);
/// Makes the lecture's assignments the wanted users: the missing ones are assigned, then the others
/// unassigned, each call answered before the next one starts. Fails "Organization ID is required" without a
/// selected organisation; a failure ends the run and keeps what was done before it.
QFuture<void> syncTutorAssignmentsDataConnect(const std::string &lectureId, const std::vector<std::string> &wantedUserIds);
/// Removes the lecture's assignments, then the lecture.
QFuture<void> deleteLectureDataConnect(const std::string &id);

/// The title and the body, each when not empty, joined by ". ".
std::string buildTutorEmbeddingText(const Tutor &lecture);
/// A tutor row's JSON object as a lecture: timestamps as epoch milliseconds, an attachment only when it is an
/// object the attachment reader takes, assigned users only when the row lists some. Never fails on those two.
Tutor mapTutorFromDataConnect(const Json &row);

} // namespace movara::dataconnect
