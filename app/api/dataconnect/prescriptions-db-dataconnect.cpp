#include "api/dataconnect/prescriptions-db-dataconnect.h"

#include "generated/dataconnect/count_prescriptions.h"
#include "generated/dataconnect/count_prescriptions_search.h"
#include "generated/dataconnect/delete_prescription.h"
#include "generated/dataconnect/get_prescription.h"
#include "generated/dataconnect/list_prescriptions.h"
#include "generated/dataconnect/list_prescriptions_paginated.h"
#include "generated/dataconnect/search_prescriptions_paginated.h"
#include "generated/dataconnect/upsert_prescription.h"
#include "utils/future-start.h"

#include <QString>

namespace movara::dataconnect {

namespace {

using ListPrescriptionsResult = OperationResult<ListPrescriptionsData, ListPrescriptionsVariables>;
using GetPrescriptionResult = OperationResult<GetPrescriptionData, GetPrescriptionVariables>;

std::vector<ExerciseBehavior> mapPrescriptionRows(const std::vector<Json> &rows)
{
    std::vector<ExerciseBehavior> prescriptions;
    prescriptions.reserve(rows.size());
    for (const Json &row : rows)
        prescriptions.push_back(mapPrescriptionFromDataConnect(row));
    return prescriptions;
}

QFuture<std::vector<ExerciseBehavior>> organizationPrescriptions(const std::string &organizationId)
{
    return connector().listPrescriptions(organizationId).execute().then([](const ListPrescriptionsResult &result) {
        return mapPrescriptionRows(rowsAsJson(result.data.prescriptions));
    });
}

/// The fallback's order: by name in code-unit order (so capitals first), or by creation time.
PaginatedResult<ExerciseBehavior> pagePrescriptions(std::vector<ExerciseBehavior> prescriptions, int64_t limit, int64_t offset,
                                                    const SortOrder &order)
{
    return pageInMemory<ExerciseBehavior>(
        std::move(prescriptions), limit, offset, order, [](const ExerciseBehavior &p) { return p.name.value_or(""); },
        [](const ExerciseBehavior &p) { return p.createdAt.value_or(0); });
}

/// Exactly one order variable: by name for the sort key "name", else by creation time.
template <typename Builder> Builder orderedPrescriptions(Builder builder, const SortOrder &order)
{
    if (order.byName)
        builder.orderByName(order.direction);
    else
        builder.orderByCreatedAt(order.direction);
    return builder;
}

template <typename Item> std::optional<Json> jsonListOf(const std::optional<std::vector<Item>> &items)
{
    if (!items)
        return std::nullopt;
    Json list = Json::array();
    for (const Item &item : *items)
        list.push_back(item.toJson());
    return list;
}

std::string prescriptionFlag(bool value)
{
    return value ? "true" : "false";
}

const auto kPrescriptionRows = [](const auto &data) -> const auto & { return data.prescriptions; };

} // namespace

ExerciseBehavior mapPrescriptionFromDataConnect(const Json &row)
{
    Json map = row;
    if (const auto createdAt = map.find("createdAt"); createdAt != map.end() && createdAt->is_string())
        *createdAt = epochMillis(Timestamp::parse(createdAt->get<std::string>()));
    unwrapAnyValue(map, "labels");
    unwrapAnyValue(map, "setSpecifics");
    return ExerciseBehavior::fromJson(map);
}

QFuture<std::optional<std::vector<ExerciseBehavior>>> fetchPrescriptionsDataConnect()
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture(std::optional<std::vector<ExerciseBehavior>>());
    const Scope scope = currentScope();
    if (!scope.organizationId)
        return QtFuture::makeReadyFuture(std::optional<std::vector<ExerciseBehavior>>(std::vector<ExerciseBehavior>()));
    auto read = futureOf([&] {
        return organizationPrescriptions(*scope.organizationId).then([](const std::vector<ExerciseBehavior> &prescriptions) {
            return std::optional<std::vector<ExerciseBehavior>>(prescriptions);
        });
    });
    return readPolicy<std::optional<std::vector<ExerciseBehavior>>>(read, std::nullopt, "Error fetching prescriptions from Data Connect");
}

QFuture<std::optional<ExerciseBehavior>> fetchPrescriptionDataConnect(const std::string &id)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture(std::optional<ExerciseBehavior>());
    debugLine("Fetching prescription: " + id);
    auto read = futureOf([&] {
        return connector().getPrescription(id).execute().then([](const GetPrescriptionResult &result) -> std::optional<ExerciseBehavior> {
            if (!result.data.prescription)
                return std::nullopt;
            return mapPrescriptionFromDataConnect(result.data.prescription->toJson());
        });
    });
    return readPolicy<std::optional<ExerciseBehavior>>(read, std::nullopt, "Error fetching prescription from Data Connect",
                                                       [id](const std::exception_ptr &error) {
                                                           debugLine("Prescription not found: " + id + " (" + errorText(error) + ")");
                                                       });
}

QFuture<void> pushPrescriptionDataConnect(const ExerciseBehavior &prescription)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture();
    auto write = futureOf([&] {
        const Scope scope = currentScope();
        const auto organization = prescription.organizationId ? prescription.organizationId : scope.organizationId;
        if (!organization)
            throw std::runtime_error("Organization ID is required");
        if (!prescription.id)
            throw std::runtime_error("Prescription ID is required");
        const ExerciseBehavior &p = prescription;
        return thenData(connector()
                            .upsertPrescription(*p.id, *organization)
                            .name(p.name)
                            .minRepRange(p.minRepRange)
                            .maxRepRange(p.maxRepRange)
                            .repRange(p.repRange)
                            .repRangeMetric(p.repRangeMetric)
                            .minIntensity(p.minIntensity)
                            .maxIntensity(p.maxIntensity)
                            .intensity(p.intensity)
                            .intensityMetric(p.intensityMetric)
                            .numberOfSetsForProgress(p.numberOfSetsForProgress)
                            .numberOfSetsForRegress(p.numberOfSetsForRegress)
                            .useSecondsGoal(p.useSecondsGoal)
                            .useRepGoal(p.useRepGoal)
                            .goalIncrementPrevious(p.goalIncrementPrevious)
                            .goal(p.goal)
                            .rest(p.rest)
                            .exerciseingDuration(p.exerciseingDuration)
                            .setCount(p.setCount)
                            .isWarmup(p.isWarmup)
                            .coachInstruction(p.coachInstruction)
                            .isEmom(p.isEmom)
                            .emomDuration(p.emomDuration)
                            .labels(jsonListOf(p.labels))
                            .setSpecifics(jsonListOf(p.setSpecifics))
                            .createdBy(p.createdBy ? p.createdBy : scope.userId)
                            // Kept with the row, so that a saved prescription keeps its progressive overload.
                            .enableProgressiveOverload(p.enableProgressiveOverload)
                            .execute(),
                        [](const auto &) {});
    });
    return rethrowPolicy(write, "Error pushing prescription to Data Connect");
}

QFuture<void> deletePrescriptionDataConnect(const std::string &id)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture();
    auto removal = futureOf([&] { return thenData(connector().deletePrescription(id).execute(), [](const auto &) {}); });
    return rethrowPolicy(removal, "Error deleting prescription from Data Connect");
}

QFuture<PaginatedResult<ExerciseBehavior>> fetchPrescriptionsPaginatedDataConnect(int64_t limit, int64_t offset, bool sortAscending,
                                                                                  const std::optional<std::string> &sortKey)
{
    const Scope scope = currentScope();
    if (isTestHarness() || !scope.organizationId)
        return QtFuture::makeReadyFuture(PaginatedResult<ExerciseBehavior>());
    const std::string org = *scope.organizationId;
    const SortOrder order = sortOrderOf(sortKey, sortAscending);
    const PagedReadTexts texts{"Fetching prescriptions: limit=" + std::to_string(limit) + ", offset=" + std::to_string(offset)
                                   + ", sortKey=" + sortKey.value_or("null") + ", asc=" + prescriptionFlag(sortAscending),
                               "Prescriptions fetched: ", "Count fetched", "", "Query timed out", "Count query timed out"};
    auto page = pagedRows<ExerciseBehavior>(
        texts, offset, [=] { return orderedPrescriptions(connector().listPrescriptionsPaginated(org, limit, offset), order); },
        [=] { return connector().countPrescriptions(org); }, kPrescriptionRows, mapPrescriptionFromDataConnect);
    return withFallback<PaginatedResult<ExerciseBehavior>>(
        std::move(page),
        [=](const std::exception_ptr &error) {
            debugLine("Paginated query failed: " + errorText(error));
            debugLine("Falling back to ListPrescriptions...");
            return futureOf([&] { return organizationPrescriptions(org); })
                .then([=](std::vector<ExerciseBehavior> prescriptions) {
                    debugLine("ListPrescriptions succeeded with " + std::to_string(prescriptions.size()) + " items");
                    return pagePrescriptions(std::move(prescriptions), limit, offset, order);
                })
                .onFailed([](const std::exception &e) -> PaginatedResult<ExerciseBehavior> {
                    debugLine(std::string("ListPrescriptions fallback also failed: ") + e.what());
                    throw;
                });
        },
        "Error fetching paginated prescriptions from Data Connect");
}

QFuture<PaginatedResult<ExerciseBehavior>> searchPrescriptionsPaginatedDataConnect(const std::string &query, int64_t limit,
                                                                                   int64_t offset, bool sortAscending,
                                                                                   const std::optional<std::string> &sortKey)
{
    const Scope scope = currentScope();
    if (isTestHarness() || !scope.organizationId)
        return QtFuture::makeReadyFuture(PaginatedResult<ExerciseBehavior>());
    const std::string org = *scope.organizationId, pattern = searchPattern(query);
    const SortOrder order = sortOrderOf(sortKey, sortAscending);
    const PagedReadTexts texts{"Searching prescriptions: query=" + query + ", limit=" + std::to_string(limit) + ", offset="
                                   + std::to_string(offset) + ", sortKey=" + sortKey.value_or("null"),
                               "Search results: ", "Search count fetched", "", "Search query timed out",
                               "Search count query timed out"};
    auto page = pagedRows<ExerciseBehavior>(
        texts, offset,
        [=] { return orderedPrescriptions(connector().searchPrescriptionsPaginated(org, pattern, limit, offset), order); },
        [=] { return connector().countPrescriptionsSearch(org, pattern); }, kPrescriptionRows, mapPrescriptionFromDataConnect);
    return withFallback<PaginatedResult<ExerciseBehavior>>(
        std::move(page),
        [=](const std::exception_ptr &error) {
            debugLine("Paginated search failed, falling back to ListPrescriptions: " + errorText(error));
            return futureOf([&] { return organizationPrescriptions(org); }).then([=](std::vector<ExerciseBehavior> prescriptions) {
                // The query as typed, not the pattern: its "%" and "_" are plain text here.
                const QString needle = QString::fromStdString(query).toLower();
                std::vector<ExerciseBehavior> found;
                for (ExerciseBehavior &prescription : prescriptions)
                    if (prescription.name && QString::fromStdString(*prescription.name).toLower().contains(needle))
                        found.push_back(std::move(prescription));
                return pagePrescriptions(std::move(found), limit, offset, order);
            });
        },
        "Error searching paginated prescriptions from Data Connect");
}

} // namespace movara::dataconnect
