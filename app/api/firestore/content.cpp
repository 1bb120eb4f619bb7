#include "api/firestore/content.h"

#include "api/firestore/_base.h"
#include "models/services/model-services.h"
#include "sdk/field-value.h"
#include "utils/debug-print.h"
#include "utils/logging.h"
#include "utils/then-taking.h"

#include "embedding/standard-method-codec.h"

#include <algorithm>

namespace movara::firestore {

namespace {

constexpr int kPublicRoutines = 30;
constexpr int kCreatedRoutines = 50;
constexpr int kUserUpdatedRoutines = 50;
constexpr int kEntriesWithVideo = 25;
constexpr int kAllEntriesWithVideo = 50;
constexpr int kRecentCardioPlans = 5;

CollectionReference routinesCollection()
{
    return database().collection("Routines");
}

DocumentReference routineExercisesDocument(const std::string &routineId)
{
    return routinesCollection().doc(pathSegment(routineId)).collection("Exercises").doc("Exercises");
}

CollectionReference exerciseEntries(const std::string &uid)
{
    return database().collection("Users").doc(pathSegment(uid)).collection("ExerciseEntries");
}

/// The routine decode: without the unused embedding, deep-copied, read, the id set to the document id.
Routine routineOf(const Json &data, const std::string &id)
{
    Json copy = data.is_object() ? data : Json::object();
    copy.erase("contentEmbedding");
    Routine routine = Routine::fromJson(dataWithDocumentId(copy, id));
    routine.id = id;
    return routine;
}

/// The entry decode: read with its migrations, the entry id and owner set.
BaseExerciseWorkout entryOf(const Json &data, const std::string &entryId, const std::optional<std::string> &owner)
{
    BaseExerciseWorkout entry = BaseExerciseWorkout::fromJson(data);
    entry.entryId = entryId;
    entry.createdBy = owner;
    return entry;
}

/// The user id that owns an entry: the id of the user document that holds it; none for an entry whose
/// collection lies under no user document.
std::optional<std::string> entryOwnerOf(const std::string &path)
{
    static const std::string kUsers = "Users/";
    if (path.compare(0, kUsers.size(), kUsers) != 0)
        return std::nullopt;
    const size_t start = kUsers.size();
    const size_t end = path.find('/', start);
    if (end == std::string::npos)
        return std::nullopt;
    return path.substr(start, end - start);
}

QFuture<ExerciseEntriesQueryResult> entriesPage(const Query &query)
{
    // The answer is moved in, and the last document moved on.
    return thenTaking(query.get(), [](QuerySnapshot snapshot) {
        ExerciseEntriesQueryResult result;
        result.entries.reserve(snapshot.docs.size());
        for (const auto &document : snapshot.docs)
            result.entries.push_back(entryOf(document.data, document.id, entryOwnerOf(document.path)));
        if (!snapshot.docs.empty())
            result.lastDocument = std::move(snapshot.docs.back());
        return result;
    });
}

QFuture<std::vector<BaseExerciseWorkout>> entriesOf(const std::string &uid, const Query &query)
{
    return readQuery<BaseExerciseWorkout>(
        query, [uid](const Json &data, const std::string &id) { return entryOf(data, id, uid); }, OnFailure::propagates, "",
        std::nullopt, false);
}

template <typename T> T withDocumentId(T record, const std::string &id)
{
    record.id = id;
    return record;
}

Program programOf(const Json &data, const std::string &id)
{
    return withDocumentId(Program::fromJson(dataWithDocumentId(data, id)), id);
}

ExerciseBehavior prescriptionOf(const Json &data, const std::string &id)
{
    return withDocumentId(ExerciseBehavior::fromJson(data), id);
}

/// A catalogue exercise; none when the document reads as nothing.
std::optional<ValuePtr<ExerciseRoutine>> catalogueExerciseOf(const Json &data, const std::string &id)
{
    ValuePtr<ExerciseRoutine> exercise = exerciseFromJson(data);
    if (!exercise)
        return std::nullopt;
    exercise->id = id;
    return exercise;
}

QFuture<std::vector<Routine>> guardedRoutines(const std::optional<Query> &query, OnFailure onFailure,
                                              const std::string &message, const std::string &guard)
{
    return readQuery<Routine>(query, routineOf, onFailure, message, guard);
}

} // namespace

QFuture<std::optional<Routine>> fetchRoutine(const std::string &routineId)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture(std::optional<Routine>());
    log().info("Fetching routine " + routineId);
    QFuture<std::optional<Routine>> read = failedOnThrow([&] {
        return readDocument<Routine>(routinesCollection().doc(pathSegment(routineId)), routineOf, OnFailure::propagates, "");
    });
    return read
        .then([](const std::optional<Routine> &routine) {
            if (routine)
                debugPrint("Fetched routine " + routine->name + " successfully!");
            return routine;
        })
        .onFailed([routineId](const embedding::PlatformException &error) -> std::optional<Routine> {
            // A routine that the user may not read looks like a missing one to the caller.
            if (error.code() == "permission-denied") {
                logFailure("Error Fetching Routine " + routineId, error);
                debugPrint(std::string("???? ") + error.what());
            }
            return std::nullopt;
        })
        .onFailed([](const std::exception &) { return std::optional<Routine>(); });
}

QFuture<std::optional<ExerciseRoutineList>> fetchRoutineExercises(const std::string &routineId)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture(std::optional<ExerciseRoutineList>(ExerciseRoutineList{}));
    log().info("Fetching routine " + routineId);
    return failedOnThrow([&] {
        return routineExercisesDocument(routineId).get().then(
            [routineId](const DocumentSnapshot &snapshot) -> std::optional<ExerciseRoutineList> {
                if (!snapshot.exists)
                    return std::nullopt;
                try {
                    const Json exercises = snapshot.data.value("exercises", Json());
                    return exercisesFromJsonNull(&exercises).value_or(ExerciseRoutineList{});
                } catch (const std::exception &error) {
                    logFailure("Error fetching routine exercises for routine " + routineId, error);
                    return ExerciseRoutineList{};
                }
            });
    });
}

QFuture<void> pushRoutine(const Routine &routine)
{
    const std::string id = routine.id;
    return guardedWrite([id, routine] { return routinesCollection().doc(pathSegment(id)).set(deepCastMap(routine.toJson())); },
                        OnFailure::propagates, "");
}

QFuture<void> pushRoutineExercises(const ExerciseRoutineList &exercises, const std::string &routineId)
{
    return guardedWrite(
        [exercises, routineId] {
            return routineExercisesDocument(routineId).set(Json{{"exercises", exercisesToJsonNull(exercises)}});
        },
        OnFailure::propagates, "");
}

QFuture<void> deleteRoutine(const std::string &routineId)
{
    return guardedWrite([routineId] { return routinesCollection().doc(pathSegment(routineId)).remove(); },
                        OnFailure::propagates, "");
}

QFuture<void> unlistRoutine(const std::string &routineId)
{
    return guardedWrite(
        [routineId] { return routinesCollection().doc(pathSegment(routineId)).set(Json{{"unlisted", true}}, true); },
        OnFailure::propagates, "");
}

QFuture<void> assignUserToRoutine(const std::string &routineId, const std::string &uid)
{
    return guardedWrite(
        [routineId, uid] {
            return routinesCollection().doc(pathSegment(routineId))
                .set(Json{{"assignedUserIds", FieldValue::arrayUnion(Json::array({uid}))}}, true);
        },
        OnFailure::propagates, "");
}

QFuture<std::vector<Routine>> fetchRoutines()
{
    std::optional<Query> query = organizationScoped(routinesCollection());
    if (query)
        query = query->where("availability", "==", "public").limit(kPublicRoutines);
    return readQuery<Routine>(query, routineOf, OnFailure::propagates, "", std::string("Error fetching routines"));
}

QFuture<std::vector<Routine>> fetchRoutinesOrganization()
{
    std::optional<Query> query;
    if (const auto organizationId = services::currentOrganizationId())
        query = routinesCollection().where("organizationId", "==", *organizationId);
    return readQuery<Routine>(query, routineOf, OnFailure::propagates, "", std::string("Error fetching routines"));
}

QFuture<std::vector<Routine>> fetchCreatedRoutines(const std::string &uid)
{
    std::optional<Query> query = organizationScoped(routinesCollection());
    if (query)
        query = query->where("availability", "==", "private").where("creatorUid", "==", uid).limit(kCreatedRoutines);
    return guardedRoutines(query, OnFailure::logAndReturnEmpty, "error fetching created routines",
                           "error fetching created routines");
}

QFuture<std::vector<Routine>> fetchAssignedRoutines(const std::string &uid)
{
    const Query query =
        routinesCollection().where("availability", "==", "private").where("assignedUserIds", "array-contains", uid);
    return readQuery<Routine>(
        query, [](const Json &data, const std::string &) { return Routine::fromJson(data); }, OnFailure::logAndReturnEmpty,
        "error fetching assigned routines", std::nullopt, false);
}

QFuture<std::vector<Routine>> fetchUserUpdatedRoutines(const std::string &uid)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture(std::vector<Routine>{});
    const Query query = routinesCollection()
                            .where("availability", "==", "generated")
                            .where("creatorUid", "==", uid)
                            .where("unlisted", "==", nullptr)
                            .where("userEdited", "==", true)
                            .limit(kUserUpdatedRoutines);
    QFuture<std::vector<Routine>> read =
        query.get()
            .then([](const QuerySnapshot &snapshot) {
                // Every routine's exercises are read at the same time; the results keep the query's order.
                QList<QFuture<std::optional<Routine>>> routines;
                for (const auto &document : snapshot.docs) {
                    routines.append(fetchRoutineExercises(document.id).then(
                        [document](const std::optional<ExerciseRoutineList> &exercises) -> std::optional<Routine> {
                            try {
                                Routine routine = routineOf(document.data, document.id);
                                routine.storedExercises = exercises.value_or(ExerciseRoutineList{});
                                return routine;
                            } catch (const std::exception &error) {
                                logFailure("error fetching user updated routines", error);
                                return std::nullopt;
                            }
                        }));
                }
                return QtFuture::whenAll(routines.begin(), routines.end());
            })
            .unwrap()
            .then([](const QList<QFuture<std::optional<Routine>>> &settled) {
                std::vector<Routine> routines;
                for (const auto &future : settled) {
                    // A failed exercise read fails the whole call.
                    if (auto routine = future.result())
                        routines.push_back(std::move(*routine));
                }
                return routines;
            });
    return detail::handleFailure<std::vector<Routine>>(read, OnFailure::logAndReturnEmpty,
                                                        "error fetching user updated routines", {});
}

QFuture<std::vector<Program>> fetchPrograms()
{
    return readQuery<Program>(organizationScoped(database().collection("Programs")), programOf, OnFailure::propagates, "",
                              std::nullopt, false);
}

QFuture<std::vector<Program>> fetchSharedPrograms()
{
    // The programs that ship with the back end are published and belong to no organisation; the published
    // programs of an organisation come with its own read.
    const Query published = database().collection("Programs").where("availability", "==", "public");
    return readQuery<Program>(published, programOf, OnFailure::propagates, "", std::nullopt, false)
        .then([](std::vector<Program> programs) {
            std::erase_if(programs, [](const Program &program) { return program.organizationId.has_value(); });
            return programs;
        });
}

QFuture<std::optional<Program>> fetchProgram(const std::string &programId)
{
    return failedOnThrow([&] {
        return readDocument<Program>(database().collection("Programs").doc(pathSegment(programId)), programOf,
                                     OnFailure::propagates, "", false);
    });
}

QFuture<void> editProgram(const Program &program)
{
    return guardedWrite(
        [program] { return database().collection("Programs").doc(pathSegment(program.id)).set(deepCastMap(program.toJson())); },
        OnFailure::propagates, "", false);
}

QFuture<std::optional<Tutor>> fetchLecture(const std::string &lectureId)
{
    return failedOnThrow([&] {
        return readDocument<Tutor>(
            database().collection("Lectures").doc(pathSegment(lectureId)),
            [](const Json &data, const std::string &id) { return withDocumentId(Tutor::fromJson(dataWithDocumentId(data, id)), id); },
            OnFailure::logAndReturnEmpty, "Error fetching lecture " + lectureId);
    });
}

QFuture<void> pushLecture(const Tutor &lecture)
{
    return guardedWrite(
        [lecture] {
            return database().collection("Lectures").doc(pathSegment(lecture.id.value_or(""))).set(deepCastMap(lecture.toJson()));
        },
        OnFailure::logAndRethrow, "Error pushing lecture");
}

QFuture<void> deleteLecture(const std::string &lectureId)
{
    return guardedWrite([lectureId] { return database().collection("Lectures").doc(pathSegment(lectureId)).remove(); },
                        OnFailure::logAndRethrow, "Error deleting lecture");
}

QFuture<ExerciseRoutineList> fetchExercises()
{
    const std::optional<Query> query = organizationScoped(database().collection("ExercisePresets"));
    QFuture<std::vector<std::optional<ValuePtr<ExerciseRoutine>>>> read = readQuery<std::optional<ValuePtr<ExerciseRoutine>>>(
        query, catalogueExerciseOf, OnFailure::logAndReturnEmpty, "Error fetching exercises",
        std::string("Error fetching exercise"), false);
    return read.then([](const std::vector<std::optional<ValuePtr<ExerciseRoutine>>> &read) {
        ExerciseRoutineList exercises;
        for (const auto &exercise : read)
            if (exercise)
                exercises.push_back(*exercise);
        return exercises;
    });
}

QFuture<std::optional<ValuePtr<ExerciseRoutine>>> fetchExercise(const std::string &exerciseId)
{
    return failedOnThrow([&] {
        return readDocument<std::optional<ValuePtr<ExerciseRoutine>>>(
                   database().collection("ExercisePresets").doc(pathSegment(exerciseId)), catalogueExerciseOf,
                   OnFailure::propagates, "", false)
            .then([](const std::optional<std::optional<ValuePtr<ExerciseRoutine>>> &read) {
                return read.value_or(std::nullopt);
            });
    });
}

QFuture<void> pushExercise(const ExerciseRoutine &exercise)
{
    const std::optional<Json> data = exerciseToJson(&exercise);
    const std::string id = exercise.id;
    return guardedWrite(
        [data, id] {
            if (!data)
                throw std::invalid_argument("an exercise kind without a stored form");
            return database().collection("ExercisePresets").doc(pathSegment(id)).set(*data).then([id] {
                debugPrint("Exercise " + id + " pushed");
            });
        },
        OnFailure::logAndRethrow, "Error pushing exercise", false);
}

QFuture<void> deleteExercise(const ExerciseRoutine &exercise)
{
    const std::string id = exercise.id;
    return guardedWrite([id] { return database().collection("ExercisePresets").doc(pathSegment(id)).remove(); },
                        OnFailure::propagates, "", false);
}

QFuture<std::vector<AbilityDefinition>> fetchAbilities()
{
    return readQuery<AbilityDefinition>(
        organizationScoped(database().collection("Abilities")),
        [](const Json &data, const std::string &) { return AbilityDefinition::fromJson(data); },
        OnFailure::logAndReturnEmpty, "Error fetching abilities", std::nullopt, false);
}

QFuture<std::vector<ExerciseBehavior>> fetchPrescriptions()
{
    return readQuery<ExerciseBehavior>(organizationScoped(database().collection("Prescriptions")), prescriptionOf,
                                       OnFailure::logAndReturnEmpty, "Error fetching prescriptions", std::nullopt, false);
}

QFuture<std::optional<ExerciseBehavior>> fetchPrescription(const std::string &prescriptionId)
{
    return failedOnThrow([&] {
        return readDocument<ExerciseBehavior>(database().collection("Prescriptions").doc(pathSegment(prescriptionId)),
                                              prescriptionOf, OnFailure::propagates, "", false);
    });
}

QFuture<void> pushPrescription(const ExerciseBehavior &prescription)
{
    return guardedWrite(
        [prescription] {
            return database()
                .collection("Prescriptions")
                .doc(pathSegment(prescription.id.value_or("")))
                .set(prescription.toJson());
        },
        OnFailure::propagates, "", false);
}

QFuture<void> deletePrescription(const ExerciseBehavior &prescription)
{
    const std::string id = prescription.id.value_or("");
    return guardedWrite([id] { return database().collection("Prescriptions").doc(pathSegment(id)).remove(); },
                        OnFailure::propagates, "", false);
}

QFuture<void> pushExerciseEntry(const std::string &uid, const BaseExerciseWorkout &exercise)
{
    // The virtual writer is the exact kind's own: base, time challenge, rep challenge or EMOM.
    const Json data = exercise.toJson();
    const std::string entryId = exercise.entryId.value_or("");
    return guardedWrite([uid, entryId, data] { return exerciseEntries(uid).doc(pathSegment(entryId)).set(data); },
                        OnFailure::logAndRethrow, "error pushing exercise entry");
}

QFuture<std::optional<BaseExerciseWorkout>> fetchExerciseEntry(const std::string &uid, const std::string &entryId)
{
    return failedOnThrow([&] {
        return readDocument<BaseExerciseWorkout>(
            exerciseEntries(uid).doc(pathSegment(entryId)),
            [uid](const Json &data, const std::string &id) { return entryOf(data, id, uid); }, OnFailure::propagates, "",
            false);
    });
}

QFuture<void> deleteExerciseEntry(const std::string &uid, const BaseExerciseWorkout &exercise)
{
    const std::string entryId = exercise.entryId.value_or("");
    return guardedWrite([uid, entryId] { return exerciseEntries(uid).doc(pathSegment(entryId)).remove(); },
                        OnFailure::propagates, "", false);
}

QFuture<ExerciseEntriesQueryResult> fetchExerciseEntriesWithVideo(const std::string &uid,
                                                                  const std::optional<DocumentSnapshot> &cursor)
{
    return failedOnThrow([&] {
        Query query = exerciseEntries(uid).where("hasRecordings", "==", true).orderBy("workoutFinishedAt", true);
        if (cursor)
            query = query.startAfterDocument(*cursor);
        return entriesPage(query.limit(kEntriesWithVideo));
    });
}

QFuture<ExerciseEntriesQueryResult> fetchAllExerciseEntriesWithVideo(const std::optional<DocumentSnapshot> &cursor)
{
    return failedOnThrow([&] {
        Query query =
            database().collectionGroup("ExerciseEntries").where("hasRecordings", "==", true).orderBy("workoutFinishedAt", true);
        if (cursor)
            query = query.startAfterDocument(*cursor);
        return entriesPage(query.limit(kAllEntriesWithVideo));
    });
}

QFuture<std::vector<BaseExerciseWorkout>> fetchStandaloneExerciseEntries(const std::string &uid)
{
    return failedOnThrow([&] {
        return entriesOf(uid, exerciseEntries(uid).where("isStandaloneSubmission", "==", true).orderBy("workoutFinishedAt", true));
    });
}

QFuture<std::vector<BaseExerciseWorkout>> fetchExerciseEntriesForPresetId(const std::string &uid, const std::string &presetId)
{
    return failedOnThrow([&] { return entriesOf(uid, exerciseEntries(uid).where("presetId", "==", presetId)); });
}

QFuture<std::vector<BaseExerciseWorkout>> fetchExerciseEntriesForPresetIdFinishedIn(const std::string &uid,
                                                                                   const std::string &presetId,
                                                                                   std::optional<int64_t> finishedAfter,
                                                                                   std::optional<int64_t> finishedUntil)
{
    return failedOnThrow([&] {
        // One index of the preset and the finish time answers every span: a page of years reads only its own.
        Query query = exerciseEntries(uid).where("presetId", "==", presetId);
        if (finishedAfter)
            query = std::move(query).where("workoutFinishedAt", ">", *finishedAfter);
        if (finishedUntil)
            query = std::move(query).where("workoutFinishedAt", "<=", *finishedUntil);
        return entriesOf(uid, std::move(query).orderBy("workoutFinishedAt"));
    });
}

QFuture<void> patchExerciseEntrySetAttachment(const std::string &uid, const std::string &entryId, const std::string &setId,
                                              const Json &attachment, const std::optional<Json> &poseEstimation)
{
    return guardedWrite(
        [=] {
            const DocumentReference document = exerciseEntries(uid).doc(pathSegment(entryId));
            return document.get()
                .then([=](const DocumentSnapshot &snapshot) {
                    if (!snapshot.exists)
                        throw std::runtime_error("ExerciseEntry " + entryId + " not found for upload reconciliation");
                    Json sets = snapshot.data.value("sets", Json::array());
                    if (!sets.is_array())
                        sets = Json::array();
                    const auto set = std::find_if(sets.begin(), sets.end(), [&](const Json &candidate) {
                        return candidate.is_object() && candidate.value("id", Json()) == setId;
                    });
                    if (set == sets.end())
                        throw std::runtime_error("Set " + setId + " not found in ExerciseEntry " + entryId +
                                                 " for upload reconciliation");
                    (*set)["attachment"] = attachment;
                    if (poseEstimation)
                        (*set)["poseEstimation"] = *poseEstimation;
                    return document.update(Json{{"sets", sets}, {"hasRecordings", true}});
                })
                .unwrap();
        },
        OnFailure::propagates, "");
}

QFuture<void> markExerciseEntrySetFeedbackSeen(const std::string &uid, const std::string &entryId,
                                               const std::string &setId, int64_t seenAt)
{
    return guardedWrite(
        [=] {
            return exerciseEntries(uid)
                .doc(pathSegment(entryId))
                .update({{"sets", FieldValue::arrayMergeWhere({{"id", setId}}, {{"feedbackSeenAt", seenAt}})}});
        },
        OnFailure::propagates, "", false);
}

std::unique_ptr<ListenerRegistration> listenDocumentData(const std::string &path,
                                                         std::function<void(const std::optional<Json> &)> onData)
{
    return database().doc(path).snapshots(
        [onData](const DocumentSnapshot &snapshot) {
            onData(snapshot.exists ? std::optional<Json>(snapshot.data.is_null() ? Json::object() : snapshot.data)
                                   : std::nullopt);
        },
        [path](const std::exception &error) { log().warning("Listening to " + path + " failed: " + error.what()); });
}

QFuture<std::vector<CardioIntervalHistoryEntry>> getRecentCardioIntervalHistory(const std::string &uid)
{
    return failedOnThrow([&] {
        const Query recent = database()
                                 .collection("Users")
                                 .doc(pathSegment(uid))
                                 .collection("CardioIntervalHistory")
                                 .orderBy("createdAt", true)
                                 .limit(kRecentCardioPlans);
        return readQuery<CardioIntervalHistoryEntry>(
            recent, [](const Json &data, const std::string &) { return CardioIntervalHistoryEntry::fromJson(data); },
            OnFailure::propagates, "", std::nullopt, false);
    });
}

QFuture<void> saveCardioIntervalHistory(const std::string &uid, CardioType cardioType,
                                        const std::vector<CardioInterval> &intervals)
{
    CardioIntervalHistoryEntry entry;
    entry.cardioType = cardioType;
    entry.intervals = intervals;
    entry.createdAt = services::nowMs();
    const std::string hash = CardioIntervalHistoryEntry::contentHashOf(cardioType, intervals);
    const Json data = deepCastMap(entry.toJson());
    return guardedWrite(
        [uid, hash, data] {
            return database().collection("Users").doc(pathSegment(uid)).collection("CardioIntervalHistory").doc(hash).set(data);
        },
        OnFailure::propagates, "", false);
}

namespace {

DocumentReference assignedAssessmentForm(const std::string &uid, const std::string &formId)
{
    return database().collection("Users").doc(pathSegment(uid)).collection("AssessmentForms").doc(pathSegment(formId));
}

} // namespace

QFuture<void> assignAssessmentForm(const std::string &uid, const Json &assignment)
{
    const std::string formId = assignment.value("id", "");
    const Json data = sanitizeForFirestore(assignment);
    return guardedWrite([uid, formId, data] { return assignedAssessmentForm(uid, formId).set(data); },
                        OnFailure::propagates, "");
}

QFuture<void> markAssignedAssessmentFormCompleted(const std::string &uid, const std::string &formId, int64_t completedAt)
{
    const Json data{{"status", "user_completed"}, {"completedAt", completedAt}};
    return guardedWrite([uid, formId, data] { return assignedAssessmentForm(uid, formId).set(data, true); },
                        OnFailure::propagates, "");
}

std::unique_ptr<ListenerRegistration> listenAssignedAssessmentForms(const std::string &uid,
                                                                    std::function<void(const std::vector<Json> &)> onChange)
{
    const Query forms = database().collection("Users").doc(pathSegment(uid)).collection("AssessmentForms");
    return listenQuery<Json>(
        forms, [](const Json &data, const std::string &) { return data; }, std::move(onChange),
        "error listening assigned assessment forms", false);
}

} // namespace movara::firestore
