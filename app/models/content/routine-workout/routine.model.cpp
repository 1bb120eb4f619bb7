#include "models/content/routine-workout/routine.model.h"

#include "models/content/private-access.h"
#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-status/apply-base-exercise-status.h"
#include "models/services/exercise-status-source.h"
#include "models/services/model-services.h"
#include "models/unique-id.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace movara {

namespace {

void appendCurrentBaseExercises(ExerciseRoutine &exercise, std::vector<BaseExerciseRoutine *> &out)
{
    if (auto *base = dynamic_cast<BaseExerciseRoutine *>(&exercise)) {
        out.push_back(base);
    } else if (auto *superset = dynamic_cast<SupersetExerciseRoutine *>(&exercise)) {
        for (auto &member : superset->exercises)
            appendCurrentBaseExercises(*member, out);
    } else if (auto *alternatives = dynamic_cast<AlternativesExerciseRoutine *>(&exercise)) {
        appendCurrentBaseExercises(alternatives->getSelectedExercise(), out);
    }
}

} // namespace

Routine Routine::fromJson(const Json &j)
{
    Routine r;
    r.readWorkoutRoutineFields(j);
    r.readContentFields(j);
    r.attachment = json::optRecord<FileAttachment>(j, "attachment");
    r.exerciseCount = json::optInt(j, "exerciseCount");
    if (const auto origin = json::optString(j, "routineOrigin")) {
        r.routineOrigin = enumFromWire(kRoutineOriginWire, *origin);
        if (!r.routineOrigin)
            throw JsonTypeError("routineOrigin", "\"" + *origin + "\" is not one of generated, manual, OnDemand");
    }
    r.readFollowAlongFields(j);
    r.coachInfo = json::optRecord<CoachInfo>(j, "coachInfo");
    r.workoutType = workoutTypeFromJson(j, "workoutType");
    if (j.contains("exercises"))
        r.storedExercises = exercisesFromJsonNull(json::find(j, "exercises"));

    if (!r.routineOrigin) {
        if (r.isGeneratedRoutine == true || r.isStandaloneWorkoutGenerator == true)
            r.routineOrigin = RoutineOrigin::generated;
        else if (r.availability == "private")
            r.routineOrigin = RoutineOrigin::manual;
        else if (r.creatorUid == services::signedInUserId())
            r.routineOrigin = RoutineOrigin::manual;
        else if (r.availability == "public")
            r.routineOrigin = RoutineOrigin::onDemand;
    }
    return r;
}

Json Routine::toJson() const
{
    Json j = Json::object();
    writeWorkoutRoutineFields(j);
    writeContentFields(j);
    json::putRecord(j, "attachment", attachment);
    json::put(j, "exerciseCount", exerciseCount);
    if (routineOrigin)
        j["routineOrigin"] = enumToWire(kRoutineOriginWire, *routineOrigin);
    writeFollowAlongFields(j);
    json::putRecord(j, "coachInfo", coachInfo);
    j["workoutType"] = enumToWire(kWorkoutTypeWire, workoutType);
    j["exercises"] = exercisesToJsonNull(storedExercises).value_or(Json());
    return j;
}

Routine Routine::skeleton()
{
    Routine r;
    r.id = "skeleton";
    r.availability = "public";
    r.exerciseStatusGroupId = generateUniqueId();
    r.setName("Skeleton Routine Name");
    r.isSkeleton = true;
    r.storedExercises.emplace();
    for (int i = 0; i < 3; ++i) {
        BaseExerciseRoutine exercise;
        exercise.name = "Skeleton Exercise Name";
        r.storedExercises->emplace_back(std::move(exercise));
    }
    return r;
}

Routine Routine::empty()
{
    Routine r;
    r.id = generateUniqueId();
    r.availability = "private";
    r.routineOrigin = RoutineOrigin::manual;
    r.exerciseStatusGroupId = generateUniqueId();
    r.setName("");
    r.storedExercises.emplace();
    r.organizationId = services::currentOrganizationId();
    r.creatorUid = services::signedInUserId();
    return r;
}

void Routine::setName(const std::string &text)
{
    name = text;
    if (nameLocalized)
        nameLocalized->setValue(text);
}

ExerciseRoutineList &Routine::exercises()
{
    if (!storedExercises) {
        m_copy = ExerciseRoutineList{};
        return *m_copy;
    }
    if (isAdjustable == true)
        return *storedExercises;
    const int64_t now = services::nowMs();
    if (m_copy && now - m_copyTime < 500)
        return *m_copy;
    m_copyTime = now;
    const Json written = exercisesToJsonNull(*storedExercises);
    m_copy = *exercisesFromJsonNull(&written);
    return *m_copy;
}

std::vector<ExerciseRoutine *> Routine::exercisesIncludedInWorkout()
{
    return includedInWorkout(exercises());
}

std::vector<ExerciseRoutine *> Routine::includedInWorkout(ExerciseRoutineList &exercises)
{
    std::vector<ExerciseRoutine *> out;
    for (auto &exercise : exercises) {
        if (auto *base = exercise.as<BaseExerciseRoutine>())
            if (base->prerequisiteFulfilled == false || base->isReplaced == true)
                continue;
        out.push_back(exercise.get());
    }
    return out;
}

std::vector<BaseExerciseRoutine *> Routine::getCurrentBaseExercises()
{
    std::vector<BaseExerciseRoutine *> out;
    for (auto &exercise : exercises())
        appendCurrentBaseExercises(*exercise, out);
    return out;
}

int64_t Routine::totalDuration()
{
    int64_t total = 0;
    for (const auto *exercise : getCurrentBaseExercises()) {
        const bool counted = exercise->prerequisiteFulfilled != false && exercise->isReplaced != true
            && (exercise->isOptional != true || exercise->isIncluded == true);
        if (counted)
            total += exercise->getExerciseDuration();
    }
    calculatedDuration = total;
    return total;
}

namespace {

/// Whole minutes to the nearest, halves up: a 90-second ride reads "2 min.", not the "1 min." truncating gave.
int64_t roundedMinutes(int64_t seconds)
{
    return std::llround(static_cast<double>(seconds) / 60.0);
}

} // namespace

std::optional<std::string> Routine::durationString()
{
    const std::optional<int64_t> minutes = durationMinutes();
    return minutes ? std::optional<std::string>(std::to_string(*minutes) + " min.") : std::nullopt;
}

std::optional<int64_t> Routine::durationMinutes()
{
    if (workoutType == WorkoutType::FOLLOW_ALONG && workoutVideo && workoutVideo->durationInSec)
        return roundedMinutes(*workoutVideo->durationInSec);
    if (!storedExercises) {
        if (!calculatedDuration)
            return std::nullopt;
        return roundedMinutes(*calculatedDuration);
    }
    return roundedMinutes(totalDuration());
}

std::vector<std::string> Routine::unionOf(std::optional<std::vector<std::string>> ExercisePreset::*list)
{
    std::vector<std::string> out;
    for (const auto *exercise : getCurrentBaseExercises()) {
        const auto &values = static_cast<const ExercisePreset &>(*exercise).*list;
        if (!values)
            continue;
        for (const auto &value : *values)
            if (std::find(out.begin(), out.end(), value) == out.end())
                out.push_back(value);
    }
    return out;
}

std::vector<std::string> Routine::getAllPrimaryMuscleGroups()
{
    return unionOf(&ExercisePreset::muscleGroups);
}

std::vector<std::string> Routine::getAllSecondaryMuscleGroups()
{
    return unionOf(&ExercisePreset::secondaryMuscleGroups);
}

std::vector<std::string> Routine::getAllPrimaryStretchedMuscleGroups()
{
    return unionOf(&ExercisePreset::primaryStretchedMuscleGroups);
}

std::vector<std::string> Routine::getAllSecondaryStretchedMuscleGroups()
{
    return unionOf(&ExercisePreset::secondaryStretchedMuscleGroups);
}

std::vector<std::string> Routine::requiredEquipment()
{
    return unionOf(&ExercisePreset::equipment);
}

std::optional<std::string> Routine::thumbnail()
{
    if (thumbnailUrl)
        return thumbnailUrl;
    if (mediaUrl)
        return mediaUrl;
    for (const auto *exercise : getCurrentBaseExercises())
        if (exercise->thumbnailUrl && exercise->isWarmup != true)
            return exercise->thumbnailUrl;
    return std::nullopt;
}

ExerciseRoutine *Routine::getExerciseFirstWhere(const ExerciseRoutineTest &test)
{
    return storedExercises ? getExerciseRoutineFirstWhere(*storedExercises, test) : nullptr;
}

void Routine::replaceExercise(size_t index, ValuePtr<ExerciseRoutine> exercise)
{
    if (!storedExercises)
        return;
    storedExercises->at(index) = std::move(exercise);
}

bool Routine::hasAccess() const
{
    if (storedExercises)
        return true;
    if (availability == "generated")
        return true;
    if (availability == "private")
        return signedInUserSeesPrivate(creatorUid, organizationId, assignedUserIds);
    return availability == "public";
}

/// One run of applyPresetStatuses: counts the lookups still out and finishes once none is left.
struct Routine::PresetStatusPass {
    std::optional<std::string> uid;
    std::string count;
    std::function<void()> done;
    int pending = 1; // held by the pass itself until every lookup has started
    bool stopped = false;

    void finishOne()
    {
        if (--pending > 0)
            return;
        services::logInfo("Applied preset statuses to " + count + " exercises");
        if (done)
            done();
    }
};

void Routine::applyPresetStatuses(const std::optional<std::string> &uid, std::function<void()> done)
{
    auto pass = std::make_shared<PresetStatusPass>();
    pass->uid = uid;
    pass->count = storedExercises ? std::to_string(storedExercises->size()) : "null";
    pass->done = std::move(done);
    if (storedExercises)
        applyPresetStatusesTo(*storedExercises, pass);
    pass->finishOne();
}

void Routine::applyPresetStatusesTo(const ExerciseRoutineList &exercises, const std::shared_ptr<PresetStatusPass> &pass)
{
    for (const auto &exercise : exercises) {
        if (pass->stopped)
            return;
        if (const auto *base = exercise.as<BaseExerciseRoutine>()) {
            ++pass->pending;
            applyPresetStatusToExercise(*base, pass->uid, [pass] { pass->finishOne(); });
        } else if (const auto *superset = exercise.as<SupersetExerciseRoutine>()) {
            applyPresetStatusesTo(superset->exercises, pass);
        } else if (const auto *alternatives = exercise.as<AlternativesExerciseRoutine>()) {
            applyPresetStatusesTo(alternatives->exercises, pass);
        } else {
            // Like a failed wait on all tasks: the lookups already started still finish, no new one starts.
            pass->stopped = true;
            services::logSevere("Error applying preset status to exercises",
                                "Exercise type not supported " + exercise->type.value_or("unknown"));
        }
    }
}

void Routine::applyPresetStatusToExercise(const BaseExerciseRoutine &exercise, const std::optional<std::string> &uid,
                                          std::function<void()> done)
{
    const std::string exerciseId = exercise.id;
    auto fail = [exerciseId](const std::string &error) {
        services::logSevere("Error applying preset status to exercise " + exerciseId, error);
    };
    auto finish = [done = std::move(done)] {
        if (done)
            done();
    };
    const auto user = uid ? uid : services::signedInUserId();
    const IExerciseStatusSource *source = modelServices().exerciseStatuses;
    if (!user) {
        fail("No user is signed in");
        return finish();
    }
    if (!source)
        return finish();
    // The answer may come after the routine is gone or its list replaced: find the exercise again by id
    // then, so nothing but the routine's own current exercise is changed.
    auto reply = [this, alive = m_liveness.watch(), exerciseId, fail, finish](std::optional<ExerciseStatus> status,
                                                                             std::exception_ptr error) {
        if (error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception &e) {
                fail(e.what());
            } catch (...) {
                fail("unknown error");
            }
        } else if (status && !alive.expired()) {
            auto *own = dynamic_cast<BaseExerciseRoutine *>(
                getExerciseFirstWhere([&](const ExerciseRoutine &e) { return e.id == exerciseId; }));
            if (own)
                applyBaseExerciseStatus(*status, *own);
        }
        finish();
    };
    try {
        source->getExerciseStatusForExercise(exercise, *user, reply);
    } catch (const std::exception &e) {
        fail(e.what());
        finish();
    }
}

} // namespace movara
