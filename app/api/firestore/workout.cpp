#include "api/firestore/workout.h"

#include "api/firestore/_base.h"

namespace movara::firestore {

namespace {

CollectionReference exerciseEntriesOf(const std::string &uid)
{
    return database().collection("Users").doc(uid).collection("ExerciseEntries");
}

RecordReader<BaseExerciseWorkout> exerciseEntryReader(const std::string &uid)
{
    return [uid](const Json &data, const std::string &id) {
        BaseExerciseWorkout entry = BaseExerciseWorkout::fromJson(data);
        entry.entryId = id;
        entry.createdBy = uid;
        return entry;
    };
}

/// The document's data with its id in the record's "id", as the record is read from it.
Json workoutWithDocumentId(const Json &data, const std::string &id)
{
    Json withId = data;
    if (withId.is_object())
        withId["id"] = id;
    return withId;
}

WorkoutThread readWorkoutThread(const Json &data, const std::string &id)
{
    return WorkoutThread::fromJson(workoutWithDocumentId(data, id));
}

} // namespace

QFuture<std::vector<WorkoutThread>> fetchWorkoutThreadOrderByCreatedAtLazyLoaded(const std::string &uid,
                                                                                 int64_t cursor, int64_t limit)
{
    const Query query = database()
                            .collection("WorkoutThreads")
                            .where("creatorUid", "==", uid)
                            .orderBy("createdAt", true)
                            .startAfter(Json::array({cursor}))
                            .limit(limit);
    return readQuery<WorkoutThread>(query, readWorkoutThread, OnFailure::propagates,
                                    "error fetching workout threads");
}

QFuture<std::optional<ExerciseWorkoutList>> fetchWorkoutExercises(const std::string &workoutThreadId)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture(std::optional<ExerciseWorkoutList>(ExerciseWorkoutList{}));
    const auto reader = [](const Json &data, const std::string &) {
        const auto list = data.find("exercises");
        return list != data.end() && list->is_array() ? exercisesFromJsonWorkout(*list) : ExerciseWorkoutList{};
    };
    return readDocument<ExerciseWorkoutList>(
        database().collection("WorkoutThreads").doc(workoutThreadId).collection("Exercises").doc("Exercises"), reader,
        OnFailure::logAndRethrow, "error fetching workout exercises", false);
}

QFuture<std::optional<BaseExerciseWorkout>> fetchExerciseEntry(const std::string &uid, const std::string &entryId)
{
    return readDocument<BaseExerciseWorkout>(exerciseEntriesOf(uid).doc(entryId), exerciseEntryReader(uid),
                                             OnFailure::propagates, "error fetching exercise entry");
}

QFuture<std::vector<BaseExerciseWorkout>> fetchExerciseEntriesForPresetId(const std::string &uid,
                                                                          const std::string &presetId)
{
    return readQuery<BaseExerciseWorkout>(exerciseEntriesOf(uid).where("presetId", "==", presetId),
                                          exerciseEntryReader(uid), OnFailure::propagates,
                                          "error fetching exercise entries");
}

} // namespace movara::firestore
