#include "models/content/routine-workout/workout.model.h"

#include "models/content/routine-workout/exercises/exercise-workout/alternatives-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "models/date-time.h"
#include "models/services/model-services.h"
#include "models/unique-id.h"

namespace movara {

namespace {

void appendCurrentBaseExercises(ExerciseWorkout &exercise, std::vector<BaseExerciseWorkout *> &out)
{
    if (auto *base = dynamic_cast<BaseExerciseWorkout *>(&exercise)) {
        out.push_back(base);
    } else if (auto *superset = dynamic_cast<SupersetExerciseWorkout *>(&exercise)) {
        for (auto &member : superset->exercises)
            appendCurrentBaseExercises(*member, out);
    } else if (auto *alternatives = dynamic_cast<AlternativesExerciseWorkout *>(&exercise)) {
        appendCurrentBaseExercises(alternatives->getSelectedExercise(), out);
    }
}

} // namespace

Workout Workout::fromJson(const Json &j)
{
    Workout w;
    w.readWorkoutRoutineFields(j);
    w.readContentFields(j);
    w.startedForProgramPhaseIndex = json::optInt(j, "startedForProgramPhaseIndex");
    w.startedForRoutineDayIndex = json::optInt(j, "startedForRoutineDayIndex");
    w.startedForRoutineDayId = json::optString(j, "startedForRoutineDayId");
    w.startedForSchedulePhaseDayIndex = json::optInt(j, "startedForSchedulePhaseDayIndex");
    w.routineId = json::optString(j, "routineId");
    w.routineName = json::optString(j, "routineName");
    w.startedAt = json::optInt(j, "startedAt");
    w.finishedAt = json::optInt(j, "finishedAt");
    w.uncorrectedFinishedAt = json::optInt(j, "uncorrectedFinishedAt");
    w.note = json::optString(j, "note");
    w.cardioType = json::optEnum(j, "cardioType", kCardioTypeWire);
    w.dataPoints = json::optList<FtmsWorkoutDataPoint>(j, "dataPoints");
    w.deviceType = json::optString(j, "deviceType");
    w.distance = json::optDouble(j, "distance");
    w.intervals = json::optList<CardioInterval>(j, "intervals");
    w.currentIntervalIndex = json::optInt(j, "currentIntervalIndex");
    w.currentExercise = json::optInt(j, "currentExercise");
    w.currentRound = json::optInt(j, "currentRound");
    w.playbackTime = json::optInt(j, "playbackTime");
    w.readFollowAlongFields(j);
    w.workoutType = workoutTypeFromJson(j, "workoutType");
    if (const Json *list = json::optArray(j, "exercises"))
        w.storedExercises = exercisesFromJsonWorkout(*list);
    return w;
}

Json Workout::toJson() const
{
    Json j = Json::object();
    writeWorkoutRoutineFields(j);
    writeContentFields(j);
    json::put(j, "startedForProgramPhaseIndex", startedForProgramPhaseIndex);
    json::put(j, "startedForRoutineDayIndex", startedForRoutineDayIndex);
    json::put(j, "startedForRoutineDayId", startedForRoutineDayId);
    json::put(j, "startedForSchedulePhaseDayIndex", startedForSchedulePhaseDayIndex);
    json::put(j, "routineId", routineId);
    json::put(j, "routineName", routineName);
    json::put(j, "startedAt", startedAt);
    json::put(j, "finishedAt", finishedAt);
    json::put(j, "uncorrectedFinishedAt", uncorrectedFinishedAt);
    json::put(j, "note", note);
    json::putEnum(j, "cardioType", cardioType, kCardioTypeWire);
    json::putList(j, "dataPoints", dataPoints);
    json::put(j, "deviceType", deviceType);
    json::put(j, "distance", distance);
    json::putList(j, "intervals", intervals);
    json::put(j, "currentIntervalIndex", currentIntervalIndex);
    json::put(j, "currentExercise", currentExercise);
    json::put(j, "currentRound", currentRound);
    json::put(j, "playbackTime", playbackTime);
    writeFollowAlongFields(j);
    if (storedExercises)
        j["exercises"] = exercisesToJsonWorkout(*storedExercises);
    j["workoutType"] = enumToWire(kWorkoutTypeWire, workoutType);
    return j;
}

Workout Workout::skeleton()
{
    Workout w;
    w.id = "skeleton";
    w.availability = "public";
    w.exerciseStatusGroupId = generateUniqueId();
    w.name = "Skeleton Workout Name";
    w.isSkeleton = true;
    w.startedAt = services::nowMs();
    w.finishedAt = w.startedAt;
    w.storedExercises.emplace();
    for (int i = 0; i < 6; ++i)
        w.storedExercises->emplace_back(BaseExerciseWorkout::skeleton());
    return w;
}

Workout Workout::startCardioWorkout(CardioType type)
{
    const std::string label = enumToWire(kCardioTypeLabel, type);
    Workout w;
    w.id = generateUniqueId();
    w.cardioType = type;
    w.name = label + " " + DateTime::localFromMs(services::nowMs()).toDateString();
    w.routineId = generateUniqueId();
    w.routineName = label;
    w.workoutType = WorkoutType::CARDIO;
    w.creatorUid = services::signedInUserId();
    w.dataPoints.emplace();
    w.storedExercises.emplace();
    return w;
}

ExerciseWorkoutList &Workout::exercises()
{
    if (storedExercises)
        return *storedExercises;
    m_notLoaded.clear();
    return m_notLoaded;
}

std::vector<BaseExerciseWorkout *> Workout::getCurrentBaseExercises()
{
    std::vector<BaseExerciseWorkout *> out;
    if (storedExercises)
        for (auto &exercise : *storedExercises)
            appendCurrentBaseExercises(*exercise, out);
    return out;
}

double Workout::progress()
{
    int64_t completed = 0;
    int64_t total = 0;
    for (auto *exercise : getCurrentBaseExercises()) {
        if (exercise->isWarmup == true)
            continue;
        for (auto &set : exercise->sets) {
            ++total;
            if (set.isCompleted())
                ++completed;
        }
    }
    return total == 0 ? 0.0 : static_cast<double>(completed) / static_cast<double>(total);
}

std::optional<int64_t> Workout::durationInMs() const
{
    if (!startedAt)
        return std::nullopt;
    return finishedAt.value_or(services::nowMs()) - *startedAt;
}

std::optional<std::string> Workout::thumbnail()
{
    if (thumbnailUrl)
        return thumbnailUrl;
    if (mediaUrl)
        return mediaUrl;
    for (const auto *exercise : getCurrentBaseExercises())
        if (exercise->thumbnailUrl)
            return exercise->thumbnailUrl;
    return std::nullopt;
}

void Workout::addFtmsDataPoint(FtmsWorkoutDataPoint sample)
{
    CardioMetrics(startedAt, distance, dataPoints).addFtmsDataPoint(std::move(sample));
}

CardioMetrics Workout::metrics() const
{
    // The statistics only read the fields; CardioMetrics binds them for writing because the same view of the
    // workout also records samples.
    auto &self = const_cast<Workout &>(*this);
    return CardioMetrics(self.startedAt, self.distance, self.dataPoints);
}

} // namespace movara
