#pragma once

// The members of the selected organisation in the relational database: its clients, coaches and archived
// members as pages with their totals and as searches, the two counts of the coach's home, and archiving.

#include "api/dataconnect/_base.h"
#include "models/user.model.h"

#include <QFuture>

#include <cstdint>
#include <optional>
#include <string>

namespace movara::dataconnect {

// Every page is ordered by user name, ascending or descending; sortKey only names the order in the debug line.
QFuture<PaginatedResult<User>> fetchUsersPaginatedDataConnect(int64_t limit, int64_t offset, bool sortAscending,
                                                              const std::optional<std::string> &sortKey);
QFuture<PaginatedResult<User>> searchUsersPaginatedDataConnect(const std::string &query, int64_t limit, int64_t offset,
                                                               bool sortAscending = true);
QFuture<PaginatedResult<User>> fetchCoachesPaginatedDataConnect(int64_t limit, int64_t offset, bool sortAscending,
                                                                const std::optional<std::string> &sortKey);
QFuture<PaginatedResult<User>> searchCoachesPaginatedDataConnect(const std::string &query, int64_t limit, int64_t offset,
                                                                 bool sortAscending);
QFuture<PaginatedResult<User>> fetchArchivedUsersPaginatedDataConnect(int64_t limit, int64_t offset, bool sortAscending,
                                                                      const std::optional<std::string> &sortKey);
QFuture<PaginatedResult<User>> searchArchivedUsersPaginatedDataConnect(const std::string &query, int64_t limit,
                                                                       int64_t offset, bool sortAscending);

/// The organisation's clients; 0 on any failure, which is logged.
QFuture<int64_t> getTotalUserCountDataConnect();
/// The clients who signed up in the 30 days (2,592,000 seconds) before now; 0 on any failure, which is logged.
QFuture<int64_t> getNewUsersCountDataConnect();

/// Archive and restore a member; a failure is logged and passed on.
QFuture<void> archiveUser(const std::string &uid);
QFuture<void> unarchiveUser(const std::string &uid);

/// A member row as the user model: id, e-mail, name, picture, organisation and the two times in epoch
/// milliseconds; never the coach or client flags.
User mapUserFromDataConnect(const Json &row);
/// A date-time in epoch milliseconds as a timestamp of millisecond precision.
Timestamp timestampFromDateTime(int64_t epochMs);

} // namespace movara::dataconnect
