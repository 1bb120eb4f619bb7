#include "api/dataconnect/users-db-dataconnect.h"

#include "api/dataconnect/row-fields.h"
#include "generated/dataconnect/archive_user.h"
#include "generated/dataconnect/count_archived_users.h"
#include "generated/dataconnect/count_archived_users_search.h"
#include "generated/dataconnect/count_coaches.h"
#include "generated/dataconnect/count_coaches_search.h"
#include "generated/dataconnect/count_users.h"
#include "generated/dataconnect/count_users_search.h"
#include "generated/dataconnect/count_users_signed_up_after.h"
#include "generated/dataconnect/list_archived_users_paginated.h"
#include "generated/dataconnect/list_coaches_paginated.h"
#include "generated/dataconnect/list_users_paginated.h"
#include "generated/dataconnect/search_archived_users_paginated.h"
#include "generated/dataconnect/search_coaches_paginated.h"
#include "generated/dataconnect/search_users_paginated.h"
#include "generated/dataconnect/unarchive_user.h"
#include "models/services/model-services.h"

namespace movara::dataconnect {

namespace {

constexpr int64_t kNewUsersWindowMs = 2'592'000'000;

OrderDirection direction(bool sortAscending)
{
    return sortAscending ? OrderDirection::ASC : OrderDirection::DESC;
}

std::string flag(bool value)
{
    return value ? "true" : "false";
}

template <typename PageBuilder, typename CountBuilder>
QFuture<PaginatedResult<User>> readMembers(const PagedReadTexts &read, int64_t offset, PageBuilder page, CountBuilder count)
{
    return readPage<User>(read, offset, page, count, [](const auto &data) -> const auto & { return data.users; },
                          mapUserFromDataConnect);
}

bool skipsPagedRead(const Scope &scope)
{
    return isTestHarness() || !scope.organizationId;
}

PagedReadTexts fetchRead(const std::string &what, const std::string &rowsPrefix, int64_t limit, int64_t offset,
                     bool sortAscending, const std::optional<std::string> &sortKey, std::string severe)
{
    return {"Fetching " + what + ": limit=" + std::to_string(limit) + ", offset=" + std::to_string(offset)
                + ", sortKey=" + sortKey.value_or("null") + ", asc=" + flag(sortAscending),
            rowsPrefix, "", std::move(severe), "Query timed out", "Count query timed out"};
}

PagedReadTexts searchRead(const std::string &what, const std::string &rowsPrefix, const std::string &query, int64_t limit,
                      int64_t offset, std::string severe)
{
    return {"Searching " + what + ": query=" + query + ", limit=" + std::to_string(limit) + ", offset=" + std::to_string(offset),
            rowsPrefix, "", std::move(severe), "Search query timed out", "Search count query timed out"};
}

/// A page of the members one list operation takes, ordered by name, with the count of the same members.
template <auto List, auto Count>
QFuture<PaginatedResult<User>> pageOfMembers(const PagedReadTexts &read, int64_t limit, int64_t offset, bool sortAscending)
{
    const Scope scope = currentScope();
    if (skipsPagedRead(scope))
        return QtFuture::makeReadyFuture(PaginatedResult<User>());
    const std::string org = *scope.organizationId;
    return readMembers(
        read, offset,
        [=] { return std::move((connector().*List)(org, limit, offset).orderByUsername(direction(sortAscending))); },
        [=] { return (connector().*Count)(org); });
}

/// The same for a search: the typed text between two "%", in the page and in its count.
template <auto Search, auto Count>
QFuture<PaginatedResult<User>> searchOfMembers(const PagedReadTexts &read, const std::string &query, int64_t limit,
                                               int64_t offset, bool sortAscending)
{
    const Scope scope = currentScope();
    if (skipsPagedRead(scope))
        return QtFuture::makeReadyFuture(PaginatedResult<User>());
    const std::string org = *scope.organizationId, pattern = searchPattern(query);
    return readMembers(
        read, offset,
        [=] {
            return std::move(
                (connector().*Search)(org, pattern, limit, offset).orderByUsername(direction(sortAscending)));
        },
        [=] { return (connector().*Count)(org, pattern); });
}

/// The first count row's number, 0 without one; any failure is logged and counts 0.
template <typename Data, typename Variables>
QFuture<int64_t> countOrZero(QFuture<OperationResult<Data, Variables>> count, const std::string &severe)
{
    auto total = thenData(std::move(count), [](const Data &data) { return firstCount(data.users).value_or(0); });
    return readPolicy<int64_t>(withTimeout(std::move(total), "Count query timed out"), 0, severe);
}

} // namespace

User mapUserFromDataConnect(const Json &row)
{
    User user;
    user.uid = row.at("id").get<std::string>();
    user.email = rowText(row, "email");
    user.username = rowText(row, "username");
    user.userImageUrl = rowText(row, "userImageUrl");
    user.organizationId = rowText(row, "organizationId");
    user.signupDate = rowMillis(row, "signupDate");
    user.updateDate = rowMillis(row, "updateDate");
    return user;
}

Timestamp timestampFromDateTime(int64_t epochMs)
{
    const int64_t seconds = epochMs >= 0 ? epochMs / 1000 : -((-epochMs + 999) / 1000);
    return {seconds, int32_t((epochMs - seconds * 1000) * 1'000'000)};
}

QFuture<PaginatedResult<User>> fetchUsersPaginatedDataConnect(int64_t limit, int64_t offset, bool sortAscending,
                                                              const std::optional<std::string> &sortKey)
{
    PagedReadTexts read = fetchRead("users", "Users fetched: ", limit, offset, sortAscending, sortKey,
                                "Error fetching paginated users from Data Connect");
    read.countLine = "Count fetched";
    return pageOfMembers<&DefaultConnector::listUsersPaginated, &DefaultConnector::countUsers>(read, limit, offset,
                                                                                               sortAscending);
}

QFuture<PaginatedResult<User>> searchUsersPaginatedDataConnect(const std::string &query, int64_t limit, int64_t offset,
                                                               bool sortAscending)
{
    PagedReadTexts read = searchRead("users", "Search results: ", query, limit, offset,
                                 "Error searching paginated users from Data Connect");
    read.countLine = "Search count fetched";
    return searchOfMembers<&DefaultConnector::searchUsersPaginated, &DefaultConnector::countUsersSearch>(
        read, query, limit, offset, sortAscending);
}

QFuture<PaginatedResult<User>> fetchCoachesPaginatedDataConnect(int64_t limit, int64_t offset, bool sortAscending,
                                                                const std::optional<std::string> &sortKey)
{
    return pageOfMembers<&DefaultConnector::listCoachesPaginated, &DefaultConnector::countCoaches>(
        fetchRead("coaches", "Coaches fetched: ", limit, offset, sortAscending, sortKey,
                  "Error fetching paginated coaches from Data Connect"),
        limit, offset, sortAscending);
}

QFuture<PaginatedResult<User>> searchCoachesPaginatedDataConnect(const std::string &query, int64_t limit, int64_t offset,
                                                                 bool sortAscending)
{
    return searchOfMembers<&DefaultConnector::searchCoachesPaginated, &DefaultConnector::countCoachesSearch>(
        searchRead("coaches", "Coach search results: ", query, limit, offset,
                   "Error searching paginated coaches from Data Connect"),
        query, limit, offset, sortAscending);
}

QFuture<PaginatedResult<User>> fetchArchivedUsersPaginatedDataConnect(int64_t limit, int64_t offset, bool sortAscending,
                                                                      const std::optional<std::string> &sortKey)
{
    return pageOfMembers<&DefaultConnector::listArchivedUsersPaginated, &DefaultConnector::countArchivedUsers>(
        fetchRead("archived users", "Archived users fetched: ", limit, offset, sortAscending, sortKey,
                  "Error fetching paginated archived users from Data Connect"),
        limit, offset, sortAscending);
}

QFuture<PaginatedResult<User>> searchArchivedUsersPaginatedDataConnect(const std::string &query, int64_t limit,
                                                                       int64_t offset, bool sortAscending)
{
    return searchOfMembers<&DefaultConnector::searchArchivedUsersPaginated, &DefaultConnector::countArchivedUsersSearch>(
        searchRead("archived users", "Archived search results: ", query, limit, offset,
                   "Error searching paginated archived users from Data Connect"),
        query, limit, offset, sortAscending);
}

QFuture<int64_t> getTotalUserCountDataConnect()
{
    const Scope scope = currentScope();
    if (skipsPagedRead(scope))
        return QtFuture::makeReadyFuture(int64_t(0));
    return countOrZero(connector().countUsers(*scope.organizationId).execute(), "Error getting total user count");
}

QFuture<int64_t> getNewUsersCountDataConnect()
{
    const Scope scope = currentScope();
    if (skipsPagedRead(scope))
        return QtFuture::makeReadyFuture(int64_t(0));
    const Timestamp after = timestampFromDateTime(services::nowMs() - kNewUsersWindowMs);
    return countOrZero(connector().countUsersSignedUpAfter(*scope.organizationId, after).execute(),
                       "Error getting new users count");
}

QFuture<void> archiveUser(const std::string &uid)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture();
    return rethrowPolicy(thenData(connector().archiveUser(uid).execute(), [uid](const auto &) {
        debugLine("Archived user: " + uid);
    }),
                         "Error archiving user in Data Connect");
}

QFuture<void> unarchiveUser(const std::string &uid)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture();
    return rethrowPolicy(thenData(connector().unarchiveUser(uid).execute(), [uid](const auto &) {
        debugLine("Unarchived user: " + uid);
    }),
                         "Error unarchiving user in Data Connect");
}

} // namespace movara::dataconnect
