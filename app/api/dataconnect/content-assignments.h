#pragma once

// The assignment rows of content that is assigned to users one by one (routines, presets): reading the
// assigned users, assigning and unassigning one user, and bringing the rows in line with a wanted set.

#include "api/dataconnect/_base.h"
#include "utils/future-start.h"

#include <QFuture>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace movara::dataconnect {

/// What running an operation's builder yields. Continuations name it: a generic parameter would also accept
/// the future itself, and the continuation would then run on failure and swallow it.
template <typename Builder> using ResultOf = typename FutureValueOf<decltype(std::declval<Builder &>().execute())>::type;

/// Completes when every one of the calls has finished; fails then with the failure that came first.
QFuture<void> allFinished(std::vector<QFuture<void>> calls);

/// The user ids of a read's assignment rows, in row order; empty on failure (logged with message).
template <typename Builder, typename RowsOf>
QFuture<std::vector<std::string>> assignedUsersOf(Builder builder, RowsOf rowsOf, const std::string &message)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture(std::vector<std::string>());
    auto read = futureOf([&] {
        return builder.execute().then([rowsOf](const ResultOf<Builder> &result) {
            std::vector<std::string> users;
            for (const auto &row : rowsOf(result.data))
                users.push_back(row.userId);
            return users;
        });
    });
    return readPolicy<std::vector<std::string>>(read, {}, message);
}

/// Assigns the user to the content (word names it in the debug line) in the selected organisation, by the
/// signed-in user. Fails with "Organization ID is required" when no organisation is selected.
template <typename Builder>
QFuture<void> assignUserTo(Builder (DefaultConnector::*operation)(std::string, std::string, std::string) const,
                           const std::string &word, const std::string &userId, const std::string &contentId,
                           const std::string &message)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture();
    auto write = futureOf([&] {
        const Scope scope = currentScope();
        if (!scope.organizationId)
            throw std::runtime_error("Organization ID is required");
        return (connector().*operation)(contentId, userId, *scope.organizationId)
            .assignedBy(scope.userId)
            .execute()
            .then([word, userId, contentId](const ResultOf<Builder> &) {
                debugLine("Assigned user " + userId + " to " + word + " " + contentId);
            });
    });
    return rethrowPolicy(write, message);
}

template <typename Builder>
QFuture<void> unassignUserFrom(Builder (DefaultConnector::*operation)(std::string, std::string) const,
                               const std::string &word, const std::string &userId, const std::string &contentId,
                               const std::string &message)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture();
    auto write = futureOf([&] {
        return (connector().*operation)(contentId, userId).execute().then([word, userId, contentId](const ResultOf<Builder> &) {
            debugLine("Unassigned user " + userId + " from " + word + " " + contentId);
        });
    });
    return rethrowPolicy(write, message);
}

/// The assignment operations of one kind of content.
struct AssignmentCalls {
    /// The content's name in the debug lines ("routine", "preset").
    std::string word;
    std::function<QFuture<std::vector<std::string>>(const std::string &contentId)> assignedUsers;
    std::function<QFuture<void>(const std::string &userId, const std::string &contentId)> assign;
    std::function<QFuture<void>(const std::string &userId, const std::string &contentId)> unassign;
};

/// Makes the content's assignments the wanted set: the missing users are assigned and the others unassigned,
/// all at once. Fails with the first failure once every call has finished (logged with message).
QFuture<void> syncAssignments(const AssignmentCalls &calls, const std::string &contentId,
                              const std::vector<std::string> &wanted, const std::string &message);

} // namespace movara::dataconnect
