#include "api/firestore/workout.h"

#include "api/firestore/_base.h"
#include "models/services/model-services.h"
#include "sdk/field-value.h"
#include "utils/debug-print.h"
#include "utils/logging.h"

#include <cstdio>

namespace movara::firestore {

namespace {

constexpr double kScheduleWarnKb = 500.0;
constexpr double kScheduleLimitMb = 1.0;

/// Two decimals, as the size diagnostics print them.
std::string workoutTwoDecimals(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

double workoutJsonKb(const Json &json)
{
    return double(json.dump().size()) / 1024.0;
}

CollectionReference scheduleStatuses(const std::string &uid)
{
    if (services::isCoachingPlatform())
        return database().collection("ScheduleStatus");
    return database().collection("Users").doc(pathSegment(uid)).collection("ScheduleStatus");
}

DocumentReference workoutThreadDocument(const std::string &id)
{
    return database().collection("WorkoutThreads").doc(pathSegment(id));
}

DocumentReference workoutExercisesDocument(const std::string &id)
{
    return workoutThreadDocument(id).collection("Exercises").doc("Exercises");
}

WorkoutThread workoutThreadOf(const Json &data, const std::string &id)
{
    WorkoutThread thread = WorkoutThread::fromJson(dataWithDocumentId(data, id));
    thread.id = id;
    return thread;
}

QFuture<WorkoutThreadPage> workoutThreadPage(const Query &query)
{
    return query.get().then([](const QuerySnapshot &snapshot) {
        WorkoutThreadPage page;
        for (const auto &document : snapshot.docs)
            page.threads.push_back(workoutThreadOf(document.data, document.id));
        if (!snapshot.docs.empty())
            page.lastDocument = snapshot.docs.back();
        return page;
    });
}

Query createdBy(const std::string &creatorUid)
{
    return database().collection("WorkoutThreads").where("creatorUid", "==", creatorUid).orderBy("createdAt", true);
}

/// The failure diagnostics of a refused schedule write, printed from the schedule as it is, uncleaned.
void printScheduleFailure(const SequentialSchedule &schedule, const std::string &uid, const std::exception &error)
{
    debugPrint(std::string("ERROR in updateScheduleStatus: ") + error.what());
    debugPrint("Schedule ID: " + schedule.id.value_or("null") + ", UID: " + uid);
    try {
        const Json json = schedule.toJson();
        const double kb = workoutJsonKb(json);
        debugPrint("Document size: " + workoutTwoDecimals(kb) + " KB (" + workoutTwoDecimals(kb / 1024.0) + " MB)");
        debugPrint("Firestore limit: 1 MB");
        if (kb / 1024.0 > 0.5) {
            debugPrint("Field sizes:");
            logFieldSizes(json);
        }
        Json keys = Json::array();
        for (const auto &[key, value] : json.items())
            keys.push_back(key);
        debugPrint("Top-level keys: " + keys.dump());
        debugCheckForInvalidValues(json, "");
    } catch (const std::exception &) {
        // The schedule cannot even be written as JSON: the error above says so already.
    }
}

} // namespace

std::unique_ptr<ListenerRegistration> listenScheduleStatuses(
    const std::string &uid, std::function<void(const std::vector<SchedulePtr> &)> onChange)
{
    try {
        std::optional<Query> query;
        if (services::isCoachingPlatform()) {
            const auto organizationId = services::currentOrganizationId();
            if (!organizationId) {
                onChange({});
                return silentListener();
            }
            query = scheduleStatuses(uid).where("uid", "==", uid).where("organizationId", "==", *organizationId);
        } else {
            query = scheduleStatuses(uid);
        }
        return listenQuery<SchedulePtr>(query, docToStatus, std::move(onChange), "error listening schedule statuses",
                                               false);
    } catch (const std::exception &error) {
        logFailure("error listening schedule statuses", error);
        throw;
    }
}

QFuture<SchedulePtr> fetchScheduleStatus(const std::string &uid, const std::string &scheduleId)
{
    log().info("Fetching schedule status " + scheduleId);
    return failedOnThrow([&] {
        return readDocument<SchedulePtr>(scheduleStatuses(uid).doc(pathSegment(scheduleId)), docToStatus,
                                         OnFailure::propagates, "", false)
            .then([](const std::optional<SchedulePtr> &schedule) { return schedule.value_or(nullptr); });
    });
}

QFuture<void> updateScheduleStatus(const SequentialSchedule &schedule, const std::string &uid)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture();
    QFuture<void> write = failedOnThrow([&] {
        Json json = schedule.toJson();
        if (json.contains("templatePhases") && json["templatePhases"].is_array()) {
            for (Json &phase : json["templatePhases"])
                if (phase.is_object())
                    phase.erase("abilityConfig");
        }
        const Json cleaned = sanitizeForFirestore(json, "");
        const double kb = workoutJsonKb(cleaned);
        const double mb = kb / 1024.0;
        if (kb > kScheduleWarnKb) {
            debugPrint("WARNING: Schedule document is large: " + workoutTwoDecimals(kb) + " KB (" + workoutTwoDecimals(mb) +
                       " MB)");
            debugPrint("Field sizes:");
            logFieldSizes(cleaned);
        }
        if (mb > kScheduleLimitMb) {
            debugPrint("ERROR: Document exceeds Firestore 1MB limit!");
            log().severe("Schedule document exceeds 1MB limit: " + workoutTwoDecimals(mb) + " MB");
        }
        return scheduleStatuses(uid).doc(pathSegment(schedule.id.value_or(""))).set(cleaned);
    });
    return write.onFailed([schedule, uid](const std::exception &error) {
        printScheduleFailure(schedule, uid, error);
        logFailure("updateScheduleStatus failed", error);
        throw;
    });
}

QFuture<void> deleteScheduleStatus(const std::string &scheduleId, const std::string &uid)
{
    return guardedWrite(
        [scheduleId, uid] {
            const DocumentReference document = scheduleStatuses(uid).doc(pathSegment(scheduleId));
            if (!services::isCoachingPlatform())
                return document.remove();
            return document.get()
                .then([document](const DocumentSnapshot &snapshot) {
                    debugPrint(std::string("Schedule status exists: ") + (snapshot.exists ? "true" : "false"));
                    return document.remove();
                })
                .unwrap();
        },
        OnFailure::logAndRethrow, "error deleting schedule status", false);
}

QFuture<void> pushWorkoutThread(const WorkoutThread &thread)
{
    return guardedWrite(
        [thread] {
            if (!thread.workout)
                throw FieldNotSetError("workout");
            Json data = thread.toJson();
            // The organisation's date-range reads filter on it; the thread's own form does not carry it.
            if (const auto organizationId = services::currentOrganizationId())
                data["organizationId"] = *organizationId;
            return workoutThreadDocument(thread.workout->id).set(data);
        },
        OnFailure::logAndRethrow, "error pushing workout thread");
}

QFuture<void> pushWorkoutExercises(const ExerciseWorkoutList &exercises, const std::string &workoutThreadId)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture();
    // A failure of the conversion reaches the caller unlogged.
    const Json list = exercisesToJsonWorkout(exercises);
    return guardedWrite(
        [list, workoutThreadId] { return workoutExercisesDocument(workoutThreadId).set(Json{{"exercises", list}}); },
        OnFailure::logAndRethrow, "error pushing workout exercises");
}

QFuture<std::optional<WorkoutThread>> fetchWorkoutThread(const std::string &workoutThreadId)
{
    return failedOnThrow([&] {
        return readDocument<WorkoutThread>(workoutThreadDocument(workoutThreadId), workoutThreadOf, OnFailure::propagates,
                                           "", false);
    });
}

QFuture<std::optional<ExerciseWorkoutList>> fetchWorkoutExercises(const std::string &workoutThreadId)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture(std::optional<ExerciseWorkoutList>(ExerciseWorkoutList{}));
    QFuture<std::optional<ExerciseWorkoutList>> read = failedOnThrow([&] {
        return readDocument<ExerciseWorkoutList>(
            workoutExercisesDocument(workoutThreadId),
            [](const Json &data, const std::string &) { return exercisesFromJsonWorkout(data.value("exercises", Json())); },
            OnFailure::propagates, "", false);
    });
    return detail::handleFailure<std::optional<ExerciseWorkoutList>>(read, OnFailure::logAndRethrow,
                                                                      "error fetching workout exercises", std::nullopt);
}

QFuture<void> deleteWorkoutThread(const std::string &workoutThreadId)
{
    return failedOnThrow([&] {
        // The performed exercises go with their thread, so that no orphan is left behind.
        WriteBatch batch = database().batch();
        batch.remove(workoutExercisesDocument(workoutThreadId)).remove(workoutThreadDocument(workoutThreadId));
        return batch.commit();
    });
}

QFuture<std::vector<WorkoutThread>> fetchWorkoutThreadOrderByCreatedAtLazyLoaded(const std::string &creatorUid,
                                                                                 int64_t cursor, int64_t limit)
{
    return failedOnThrow([&] {
        return workoutThreadPage(createdBy(creatorUid).startAfter(Json::array({cursor})).limit(limit))
            .then([](const WorkoutThreadPage &page) { return page.threads; });
    });
}

QFuture<WorkoutThreadPage> fetchWorkoutThreadPage(const std::string &creatorUid, const std::optional<DocumentSnapshot> &after,
                                                  int64_t limit)
{
    return failedOnThrow([&] {
        Query query = createdBy(creatorUid);
        if (after)
            query = query.startAfterDocument(*after);
        return workoutThreadPage(query.limit(limit));
    });
}

QFuture<WorkoutThreadPage> fetchFinishedWorkoutThreadPage(const std::optional<DocumentSnapshot> &after, int64_t limit)
{
    return failedOnThrow([&] {
        Query query = database().collection("WorkoutThreads").where("workout.finishedAt", ">", 0).orderBy("workout.finishedAt", true);
        if (after)
            query = query.startAfterDocument(*after);
        return workoutThreadPage(query.limit(limit));
    });
}

QFuture<std::vector<WorkoutThread>> fetchWorkoutThreadFromTo(const std::string &creatorUid, int64_t upperBound,
                                                             int64_t lowerBound)
{
    QFuture<std::vector<WorkoutThread>> read = failedOnThrow([&] {
        Query query = database()
                          .collection("WorkoutThreads")
                          .where("creatorUid", "==", creatorUid)
                          .where("createdAt", "<=", upperBound)
                          .where("createdAt", ">=", lowerBound);
        if (const auto organizationId = services::currentOrganizationId())
            query = query.where("organizationId", "==", *organizationId);
        return readQuery<WorkoutThread>(query.orderBy("createdAt", true), workoutThreadOf, OnFailure::propagates, "",
                                        std::nullopt, false);
    });
    return read.onFailed([](const std::exception &error) -> std::vector<WorkoutThread> {
        debugPrint(std::string("error fetching workout thread from to: ") + error.what());
        logFailure("error fetching workout thread from to", error);
        throw;
    });
}

namespace {

/// An entry of a map as the log shows it: a text as it is, anything else in its JSON form.
std::string workoutEntryText(const Json &map, const char *key)
{
    const Json value = map.is_object() ? map.value(key, Json()) : Json();
    return value.is_string() ? value.get<std::string>() : value.dump();
}

/// The exercises with the attachment on the first exercise holding the set; none when no exercise does.
std::optional<Json> exercisesWithSetAttachment(const Json &exercises, const std::string &setId, const Json &attachment,
                                               const std::optional<Json> &poseEstimation)
{
    Json copied = exercises;
    for (Json &exercise : copied) {
        if (!exercise.is_object() || !exercise.contains("sets") || !exercise["sets"].is_array())
            continue;
        bool matched = false;
        for (Json &set : exercise["sets"]) {
            if (!set.is_object() || set.value("id", Json()) != setId)
                continue;
            set["attachment"] = attachment;
            if (poseEstimation)
                set["poseEstimation"] = *poseEstimation;
            matched = true;
        }
        if (matched)
            return copied;
    }
    return std::nullopt;
}

} // namespace

QFuture<void> patchWorkoutThreadSetAttachment(const std::string &workoutThreadId, const std::string &setId,
                                              const Json &attachment, const std::optional<Json> &poseEstimation)
{
    const std::string failure = "[patchWorkoutThread] ERROR for " + workoutThreadId + "/" + setId;
    return guardedWrite(
        [workoutThreadId, setId, attachment, poseEstimation] {
            const DocumentReference document = workoutExercisesDocument(workoutThreadId);
            return document.get()
                .then([=](const DocumentSnapshot &snapshot) -> QFuture<void> {
                    if (!snapshot.exists) {
                        log().info("[patchWorkoutThread] no Exercises doc for workoutThreadId=" + workoutThreadId +
                                   " (nothing to patch)");
                        return QtFuture::makeReadyFuture();
                    }
                    const Json exercises = snapshot.data.value("exercises", Json());
                    if (!exercises.is_array()) {
                        log().info("[patchWorkoutThread] no exercises list for workoutThreadId=" + workoutThreadId);
                        return QtFuture::makeReadyFuture();
                    }
                    const auto patched = exercisesWithSetAttachment(exercises, setId, attachment, poseEstimation);
                    if (!patched) {
                        log().info("[patchWorkoutThread] set " + setId + " NOT found in workoutThreadId=" +
                                   workoutThreadId + " exercises (" + std::to_string(exercises.size()) + " exercises)");
                        return QtFuture::makeReadyFuture();
                    }
                    const std::string fileUrl = workoutEntryText(attachment, "fileUrl");
                    const std::string videoId = workoutEntryText(attachment, "videoId");
                    return document.update(Json{{"exercises", *patched}}).then([=] {
                        log().info("[patchWorkoutThread] patched set " + setId + " in workoutThreadId=" +
                                   workoutThreadId + " (fileUrl=" + fileUrl + " videoId=" + videoId + ")");
                    });
                })
                .unwrap();
        },
        OnFailure::logAndGoOn, failure);
}

std::unique_ptr<ListenerRegistration> listenTaskProgress(const std::string &taskId, std::function<void(double)> onProgress)
{
    return database().collection("AiAssistantTasks").doc(pathSegment(taskId)).snapshots(
        [taskId, onProgress](const DocumentSnapshot &snapshot) {
            debugPrint(std::string("Progress snapshot: exists=") + (snapshot.exists ? "true" : "false") +
                       ", data=" + (snapshot.exists ? snapshot.data.dump() : "null") + ", taskId=" + taskId);
            if (!snapshot.exists)
                return;
            const Json progress = snapshot.data.value("progress", Json());
            onProgress(progress.is_number() ? progress.get<double>() : 0.0);
        },
        [](const std::exception &error) { debugPrint(std::string("Error listening to progress updates: ") + error.what()); });
}

std::unique_ptr<ListenerRegistration> listenTask(const std::string &taskId, std::function<void(const Json &data)> onData)
{
    return database().collection("AiAssistantTasks").doc(pathSegment(taskId)).snapshots(
        [onData](const DocumentSnapshot &snapshot) {
            if (snapshot.exists)
                onData(snapshot.data);
        },
        [](const std::exception &error) { debugPrint(std::string("Error listening to task: ") + error.what()); });
}

} // namespace movara::firestore
