#include "api/firestore/workout-months.h"

#include "api/firestore/_base.h"
#include "api/firestore/workout.h"
#include "models/services/model-services.h"
#include "utils/when-done.h"

#include <QList>

#include <memory>

namespace movara::firestore {

namespace {

CollectionReference monthsOf(const std::string &uid)
{
    return database().collection("Users").doc(pathSegment(uid)).collection("WorkoutMonths");
}

DocumentReference coveredOf(const std::string &uid, const std::string &scope)
{
    return database().collection("Users").doc(pathSegment(uid)).collection("WorkoutMonthsCovered").doc(pathSegment(scope));
}

DocumentReference monthOf(const std::string &uid, const WorkoutMonthSummary &month)
{
    return monthsOf(uid).doc(pathSegment(month.scope.value_or(WorkoutMonthSummary::kOwnScope) + "_" + month.month.value_or("")));
}

WorkoutMonthSummary monthSummaryOf(const Json &data, const std::string &)
{
    return WorkoutMonthSummary::fromJson(data);
}

WorkoutThread monthThreadOf(const Json &data, const std::string &id)
{
    WorkoutThread thread = WorkoutThread::fromJson(dataWithDocumentId(data, id));
    thread.id = id;
    return thread;
}

/// The user's threads of the month in the scope, newest first, with their exercises where they carry no summary.
QFuture<std::vector<WorkoutThread>> threadsOfMonth(const std::string &uid, int64_t start, const std::string &scope)
{
    Query query = database()
                      .collection("WorkoutThreads")
                      .where("creatorUid", "==", uid)
                      .where("createdAt", "<=", WorkoutMonthSummary::nextMonthStart(start) - 1)
                      .where("createdAt", ">=", start);
    if (scope != WorkoutMonthSummary::kOwnScope)
        query = query.where("organizationId", "==", scope);
    return readQuery<WorkoutThread>(query.orderBy("createdAt", true), monthThreadOf, OnFailure::propagates, "", std::nullopt, false)
        .then([](const std::vector<WorkoutThread> &threads) {
            auto held = std::make_shared<std::vector<WorkoutThread>>(threads);
            QList<QFuture<void>> reads;
            for (std::size_t i = 0; i < held->size(); ++i) {
                if ((*held)[i].exerciseSummary || !(*held)[i].workout)
                    continue;
                reads.push_back(fetchWorkoutExercises((*held)[i].id).then([held, i](const std::optional<ExerciseWorkoutList> &list) {
                    (*held)[i].workout->storedExercises = list.value_or(ExerciseWorkoutList{});
                }));
            }
            if (reads.isEmpty())
                return QtFuture::makeReadyFuture(*held);
            return QtFuture::whenAll(reads.begin(), reads.end()).then([held](const QList<QFuture<void>> &done) {
                for (QFuture<void> each : done)
                    each.waitForFinished(); // rethrows
                return *held;
            });
        })
        .unwrap();
}

} // namespace

std::string workoutMonthScope()
{
    return services::currentOrganizationId().value_or(WorkoutMonthSummary::kOwnScope);
}

QFuture<std::optional<std::vector<WorkoutMonthSummary>>> fetchWorkoutMonths(const std::string &uid, int64_t monthStart)
{
    return failedOnThrow([&] {
        const std::string scope = workoutMonthScope();
        auto covered = std::make_shared<bool>(false);
        auto months = std::make_shared<std::vector<WorkoutMonthSummary>>();
        // Both reads at once: neither depends on the other.
        QList<QFuture<void>> reads{
            readDocument<bool>(coveredOf(uid, scope), [](const Json &, const std::string &) { return true; },
                               OnFailure::propagates, "", false)
                .then([covered](const std::optional<bool> &found) { *covered = found.value_or(false); }),
            readQuery<WorkoutMonthSummary>(monthsOf(uid)
                                               .where("scope", "==", scope)
                                               .where("monthStart", ">=", monthStart)
                                               .orderBy("monthStart", true),
                                           monthSummaryOf, OnFailure::propagates, "", std::nullopt, false)
                .then([months](const std::vector<WorkoutMonthSummary> &read) { *months = read; })};
        return QtFuture::whenAll(reads.begin(), reads.end())
            .then([covered, months](const QList<QFuture<void>> &done) -> std::optional<std::vector<WorkoutMonthSummary>> {
                for (QFuture<void> each : done)
                    each.waitForFinished(); // rethrows
                if (!*covered)
                    return std::nullopt;
                return *months;
            });
    });
}

QFuture<void> storeWorkoutMonths(const std::string &uid, const std::vector<WorkoutMonthSummary> &months)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture();
    return guardedWrite(
        [uid, months] {
            const std::string scope = workoutMonthScope();
            WriteBatch batch(database());
            for (WorkoutMonthSummary month : months) {
                month.scope = scope;
                month.creatorUid = uid;
                batch.set(monthOf(uid, month), month.toJson());
            }
            // Marked covered with the months, so that nobody reads a mark without them.
            batch.set(coveredOf(uid, scope), Json{{"scope", scope}, {"uid", uid}});
            return batch.commit();
        },
        OnFailure::logAndRethrow, "error storing the workouts' month summaries");
}

QFuture<void> summarizeWorkoutMonth(const std::string &uid, int64_t at)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture();
    const int64_t start = WorkoutMonthSummary::monthStartOf(at);
    std::vector<std::string> scopes{WorkoutMonthSummary::kOwnScope};
    if (const auto organizationId = services::currentOrganizationId())
        scopes.push_back(*organizationId);
    QList<QFuture<void>> writes;
    for (const std::string &scope : scopes) {
        writes.push_back(failedOnThrow([&] {
                             return threadsOfMonth(uid, start, scope)
                                 .then([uid, start, scope](const std::vector<WorkoutThread> &threads) {
                                     WorkoutMonthSummary month = WorkoutMonthSummary::of(start, threads);
                                     month.scope = scope;
                                     month.creatorUid = uid;
                                     return monthOf(uid, month).set(month.toJson());
                                 })
                                 .unwrap();
                         }));
    }
    return QtFuture::whenAll(writes.begin(), writes.end()).then([](const QList<QFuture<void>> &done) {
        for (QFuture<void> each : done)
            each.waitForFinished(); // rethrows
    });
}

QFuture<std::vector<WorkoutThread>> fetchWorkoutThreadsById(const std::vector<std::string> &ids)
{
    QList<QFuture<std::optional<WorkoutThread>>> reads;
    for (const std::string &id : ids)
        reads.push_back(fetchWorkoutThread(id));
    if (reads.isEmpty())
        return QtFuture::makeReadyFuture(std::vector<WorkoutThread>{});
    return QtFuture::whenAll(reads.begin(), reads.end()).then([](const QList<QFuture<std::optional<WorkoutThread>>> &done) {
        std::vector<WorkoutThread> threads;
        for (const auto &each : done)
            if (std::optional<WorkoutThread> thread = each.result())
                threads.push_back(std::move(*thread));
        return threads;
    });
}

} // namespace movara::firestore
