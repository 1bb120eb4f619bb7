#include "api/dataconnect/lectures-db-dataconnect.h"

#include "api/dataconnect/row-fields.h"
#include "generated/dataconnect/assign_user_to_tutor.h"
#include "generated/dataconnect/count_tutors.h"
#include "generated/dataconnect/count_tutors_search.h"
#include "generated/dataconnect/delete_tutor.h"
#include "generated/dataconnect/delete_tutor_assignments.h"
#include "generated/dataconnect/get_tutor.h"
#include "generated/dataconnect/get_tutor_assignments.h"
#include "generated/dataconnect/list_tutors_paginated.h"
#include "generated/dataconnect/search_tutors.h"
#include "generated/dataconnect/search_tutors_paginated.h"
#include "generated/dataconnect/unassign_user_from_tutor.h"
#include "generated/dataconnect/upsert_tutor.h"
#include "utils/future-start.h"

#include <algorithm>
#include <memory>

namespace movara::dataconnect {

namespace {

using GetTutorResult = OperationResult<GetTutorData, GetTutorVariables>;
using SearchTutorsResult = OperationResult<SearchTutorsData, SearchTutorsVariables>;
using GetTutorAssignmentsResult = OperationResult<GetTutorAssignmentsData, GetTutorAssignmentsVariables>;

template <typename PageBuilder, typename CountBuilder>
QFuture<PaginatedResult<Tutor>> readLectures(const PagedReadTexts &read, int64_t offset, PageBuilder page, CountBuilder count)
{
    return readPage<Tutor>(read, offset, page, count, [](const auto &data) -> const auto & { return data.tutors; },
                           mapTutorFromDataConnect);
}

/// Exactly one order variable: by title for the sort key "title", else by creation time.
template <typename Builder> Builder orderedLectures(Builder builder, const SortOrder &order)
{
    if (order.byName)
        builder.orderByTitle(order.direction);
    else
        builder.orderByCreatedAt(order.direction);
    return builder;
}

std::string lectureFlag(bool value)
{
    return value ? "true" : "false";
}

/// Runs the calls in order, each once the one before it has been answered; the first failure ends the run.
QFuture<void> oneAfterAnother(std::shared_ptr<const std::vector<std::function<QFuture<void>()>>> calls, size_t index)
{
    if (index >= calls->size())
        return QtFuture::makeReadyFuture();
    return futureOf([&] { return (*calls)[index](); })
        .then([calls, index]() { return oneAfterAnother(calls, index + 1); })
        .unwrap();
}

/// The ids of from that are not in other, each once, in the order of from.
std::vector<std::string> lectureUsersMissing(const std::vector<std::string> &from, const std::vector<std::string> &other)
{
    std::vector<std::string> rest;
    for (const std::string &id : from)
        if (std::find(other.begin(), other.end(), id) == other.end() && std::find(rest.begin(), rest.end(), id) == rest.end())
            rest.push_back(id);
    return rest;
}

} // namespace

std::string buildTutorEmbeddingText(const Tutor &lecture)
{
    std::vector<std::string> parts;
    for (const auto &text : {lecture.title, lecture.body})
        if (text && !text->empty())
            parts.push_back(*text);
    return joinTexts(parts, ". ");
}

Tutor mapTutorFromDataConnect(const Json &row)
{
    Tutor lecture;
    lecture.id = rowText(row, "id");
    lecture.title = rowText(row, "title");
    lecture.body = rowText(row, "body");
    lecture.mediaUrl = rowText(row, "mediaUrl");
    lecture.mediaType = rowText(row, "mediaType");
    lecture.availability = rowText(row, "availability");
    lecture.organizationId = rowText(row, "organizationId");
    lecture.createdBy = rowText(row, "createdBy");
    lecture.createdAt = rowMillis(row, "createdAt");
    lecture.updatedAt = rowMillis(row, "updatedAt");
    lecture.isIndexableForAI = json::optBool(row, "isIndexableForAI");
    Json attachment = row.value("attachment", Json());
    unwrapAnyValue(attachment, "attachment");
    if (attachment.is_object()) {
        // A stored attachment the reader does not take leaves the lecture without one rather than unreadable.
        try {
            lecture.attachment = FileAttachment::fromJson(attachment);
        } catch (const std::exception &) {
        }
    }
    try {
        const Json *assignments = json::find(row, "tutorAssignments_on_tutor");
        if (assignments && assignments->is_array() && !assignments->empty()) {
            std::vector<std::string> users;
            for (const Json &assignment : *assignments)
                if (const auto user = rowText(assignment, "userId");
                    user && std::find(users.begin(), users.end(), *user) == users.end())
                    users.push_back(*user);
            lecture.assignedUserIds = std::move(users);
        }
    } catch (const std::exception &) {
        lecture.assignedUserIds.reset();
    }
    return lecture;
}

QFuture<std::optional<Tutor>> fetchLectureDataConnect(const std::string &id)
{
    const Scope scope = currentScope();
    if (isTestHarness() || !scope.userId)
        return QtFuture::makeReadyFuture(std::optional<Tutor>());
    auto read = futureOf([&] {
        return connector()
            .getTutor(id, *scope.userId)
            .organizationId(scope.organizationId)
            .execute()
            .then([](const GetTutorResult &result) -> std::optional<Tutor> {
                if (result.data.tutors.empty())
                    return std::nullopt;
                return mapTutorFromDataConnect(result.data.tutors.front().toJson());
            });
    });
    return readPolicy<std::optional<Tutor>>(read, std::nullopt, "Error fetching lecture from Data Connect",
                                            [id](const std::exception_ptr &error) {
                                                debugLine("Tutor not found: " + id + " (" + errorText(error) + ")");
                                            });
}

QFuture<PaginatedResult<Tutor>> fetchLecturesPaginatedDataConnect(int64_t limit, int64_t offset, bool sortAscending,
                                                                  const std::optional<std::string> &sortKey)
{
    const Scope scope = currentScope();
    if (isTestHarness() || !scope.userId)
        return QtFuture::makeReadyFuture(PaginatedResult<Tutor>());
    const std::string user = *scope.userId;
    const auto org = scope.organizationId;
    const SortOrder order = sortOrderOf(sortKey, sortAscending, "title");
    const PagedReadTexts read{"Fetching tutors: limit=" + std::to_string(limit) + ", offset=" + std::to_string(offset)
                               + ", sortKey=" + sortKey.value_or("null") + ", asc=" + lectureFlag(sortAscending),
                           "Tutors fetched: ", "Count fetched", "Error fetching paginated lectures from Data Connect",
                           "Query timed out", "Count query timed out"};
    return readLectures(
        read, offset,
        [=] { return orderedLectures(std::move(connector().listTutorsPaginated(user, limit, offset).organizationId(org)), order); },
        [=] { return std::move(connector().countTutors(user).organizationId(org)); });
}

QFuture<PaginatedResult<Tutor>> searchLecturesPaginatedDataConnect(const std::string &query, int64_t limit, int64_t offset,
                                                                   bool sortAscending, const std::optional<std::string> &sortKey)
{
    const Scope scope = currentScope();
    if (isTestHarness() || !scope.userId)
        return QtFuture::makeReadyFuture(PaginatedResult<Tutor>());
    const std::string user = *scope.userId, pattern = searchPattern(query);
    const auto org = scope.organizationId;
    const SortOrder order = sortOrderOf(sortKey, sortAscending, "title");
    const PagedReadTexts read{"Searching tutors: query=" + query + ", limit=" + std::to_string(limit) + ", offset="
                               + std::to_string(offset) + ", sortKey=" + sortKey.value_or("null"),
                           "Search results: ", "Search count fetched", "Error searching paginated lectures from Data Connect",
                           "Search query timed out", "Search count query timed out"};
    return readLectures(
        read, offset,
        [=] {
            return orderedLectures(std::move(connector().searchTutorsPaginated(user, pattern, limit, offset).organizationId(org)),
                                   order);
        },
        [=] { return std::move(connector().countTutorsSearch(user, pattern).organizationId(org)); });
}

QFuture<std::optional<std::vector<Tutor>>> searchLecturesDataConnect(const std::string &query)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture(std::optional<std::vector<Tutor>>());
    const Scope scope = currentScope();
    if (!scope.organizationId)
        return QtFuture::makeReadyFuture(std::optional<std::vector<Tutor>>(std::vector<Tutor>()));
    auto read = futureOf([&] {
        return connector()
            .searchTutors(*scope.organizationId, searchPattern(query))
            .execute()
            .then([](const SearchTutorsResult &result) {
                std::vector<Tutor> lectures;
                for (const auto &row : result.data.tutors)
                    lectures.push_back(mapTutorFromDataConnect(row.toJson()));
                return std::optional<std::vector<Tutor>>(std::move(lectures));
            });
    });
    return readPolicy<std::optional<std::vector<Tutor>>>(read, std::nullopt, "Error searching lectures in Data Connect");
}

QFuture<void> pushLectureDataConnect(const Tutor &lecture)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture();
    auto push = futureOf([&] {
        const Scope scope = currentScope();
        const auto organization = lecture.organizationId ? lecture.organizationId : scope.organizationId;
        if (!organization)
            throw std::runtime_error("Organization ID is required");
        if (!lecture.createdBy)
            throw std::runtime_error("Created by is required");
        if (!lecture.id)
            throw std::runtime_error("Lecture ID is required");
        auto upsert = connector()
                          .upsertTutor(*lecture.id, lecture.body.value_or(""), buildTutorEmbeddingText(lecture), *lecture.createdBy)
                          .organizationId(organization)
                          .title(lecture.title)
                          .mediaUrl(lecture.mediaUrl)
                          .mediaType(lecture.mediaType)
                          .attachment(lecture.attachment ? std::optional<Json>(lecture.attachment->toJson()) : std::nullopt)
                          .isIndexableForAI(lecture.isIndexableForAI)
                          .availability(lecture.availability)
                          .execute();
        // Any other availability leaves the stored assignments as they are.
        const bool syncs = lecture.availability == "private" && lecture.assignedUserIds.has_value();
        const std::string id = *lecture.id;
        const std::vector<std::string> wanted = lecture.assignedUserIds.value_or(std::vector<std::string>{});
        return thenData(std::move(upsert), [](const auto &) {})
            .then([syncs, id, wanted]() { return syncs ? syncTutorAssignmentsDataConnect(id, wanted) : QtFuture::makeReadyFuture(); })
            .unwrap();
    });
    return rethrowPolicy(push, "Error pushing lecture to Data Connect");
}

QFuture<void> syncTutorAssignmentsDataConnect(const std::string &lectureId, const std::vector<std::string> &wantedUserIds)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture();
    auto sync = futureOf([&] {
        const Scope scope = currentScope();
        // The lecture's own organisation is not consulted: assignments are made in the selected one.
        if (!scope.organizationId)
            throw std::runtime_error("Organization ID is required");
        const std::string organization = *scope.organizationId;
        const auto assignedBy = scope.userId;
        return connector()
            .getTutorAssignments(lectureId)
            .execute()
            .then([lectureId, wantedUserIds, organization, assignedBy](const GetTutorAssignmentsResult &result) {
                std::vector<std::string> current;
                for (const auto &row : result.data.tutorAssignments)
                    current.push_back(row.userId);
                auto calls = std::make_shared<std::vector<std::function<QFuture<void>()>>>();
                // Additions first, then removals.
                for (const std::string &user : lectureUsersMissing(wantedUserIds, current))
                    calls->push_back([=] {
                        return thenData(connector().assignUserToTutor(lectureId, user, organization).assignedBy(assignedBy).execute(),
                                        [](const auto &) {});
                    });
                for (const std::string &user : lectureUsersMissing(current, wantedUserIds))
                    calls->push_back([=] {
                        return thenData(connector().unassignUserFromTutor(lectureId, user).execute(), [](const auto &) {});
                    });
                return oneAfterAnother(std::move(calls), 0);
            })
            .unwrap();
    });
    return rethrowPolicy(sync, "Error syncing tutor assignments");
}

QFuture<void> deleteLectureDataConnect(const std::string &id)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture();
    auto removal = futureOf([&] {
        return thenData(connector().deleteTutorAssignments(id).execute(), [](const auto &) {})
            .then([id]() { return thenData(connector().deleteTutor(id).execute(), [](const auto &) {}); })
            .unwrap();
    });
    return rethrowPolicy(removal, "Error deleting lecture from Data Connect");
}

} // namespace movara::dataconnect
