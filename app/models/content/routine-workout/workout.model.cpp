#include "models/content/routine-workout/workout.model.h"

#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/emom-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/rep-challenge-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/time-challenge-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/alternatives-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/emom-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/rep-challenge-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/time-challenge-exercise-workout.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/date-time.h"
#include "models/services/model-services.h"
#include "models/unique-id.h"

#include <stdexcept>
#include <typeinfo>

namespace movara {

namespace {

void appendCurrentBaseExerciseSlots(ValuePtr<ExerciseWorkout> &slot, std::vector<ValuePtr<ExerciseWorkout> *> &out)
{
    if (slot.as<BaseExerciseWorkout>()) {
        out.push_back(&slot);
    } else if (auto *superset = slot.as<SupersetExerciseWorkout>()) {
        for (auto &member : superset->exercises)
            appendCurrentBaseExerciseSlots(member, out);
    } else if (auto *alternatives = slot.as<AlternativesExerciseWorkout>()) {
        ExerciseWorkout &selected = alternatives->getSelectedExercise();
        for (auto &member : alternatives->exercises)
            if (member.get() == &selected)
                appendCurrentBaseExerciseSlots(member, out);
    }
}

template <typename Kind> Kind *exactly(ExerciseRoutine &exercise)
{
    return typeid(exercise) == typeid(Kind) ? static_cast<Kind *>(&exercise) : nullptr;
}

// Every exercise of a circuit is done once per round, so each gets as many sets as the circuit has rounds.
void correctExerciseSetsIfIsCircuit(ExerciseRoutineList &exercises, int64_t rounds)
{
    for (auto &exercise : exercises) {
        if (exactly<BaseExerciseRoutine>(*exercise) || exactly<EmomExerciseRoutine>(*exercise)) {
            exercise->sets = rounds;
        } else if (exactly<SupersetExerciseRoutine>(*exercise) || exactly<AlternativesExerciseRoutine>(*exercise)) {
            for (ExerciseRoutine *member : exercise->children())
                member->sets = rounds;
        } else {
            throw std::invalid_argument("Not implemented exercise type");
        }
    }
}

ValuePtr<ExerciseWorkout> logOf(ExerciseRoutine &planned, const Workout &workout, std::optional<int64_t> circuitRounds)
{
    if (auto *base = exactly<BaseExerciseRoutine>(planned)) {
        if (circuitRounds)
            base->sets = circuitRounds;
        return BaseExerciseWorkout::fromExerciseRoutine(*base, workout);
    }
    if (auto *emom = exactly<EmomExerciseRoutine>(planned)) {
        if (circuitRounds)
            emom->sets = circuitRounds;
        return EmomExerciseWorkout::fromExerciseRoutine(*emom, workout);
    }
    if (auto *challenge = exactly<RepChallengeExerciseRoutine>(planned))
        return RepChallengeExerciseWorkout::fromExerciseRoutine(*challenge, workout);
    if (auto *challenge = exactly<TimeChallengeExerciseRoutine>(planned))
        return TimeChallengeExerciseWorkout::fromExerciseRoutine(*challenge, workout);
    if (auto *superset = exactly<SupersetExerciseRoutine>(planned))
        return SupersetExerciseWorkout::fromExerciseRoutine(*superset, workout);
    if (auto *alternatives = exactly<AlternativesExerciseRoutine>(planned))
        return AlternativesExerciseWorkout::fromExerciseRoutine(*alternatives, workout);
    throw std::invalid_argument("Can't create workout from routine because the routine contains an exercise type that "
                                "can't be converted to a workout exercise");
}

} // namespace

const json::FieldTable<Workout> Workout::kFields = {
    json::field("startedForProgramPhaseIndex", &Workout::startedForProgramPhaseIndex),
    json::field("startedForRoutineDayIndex", &Workout::startedForRoutineDayIndex),
    json::field("startedForRoutineDayId", &Workout::startedForRoutineDayId),
    json::field("startedForSchedulePhaseDayIndex", &Workout::startedForSchedulePhaseDayIndex),
    json::field("routineId", &Workout::routineId),
    json::field("routineName", &Workout::routineName),
    json::field("startedAt", &Workout::startedAt),
    json::field("finishedAt", &Workout::finishedAt),
    json::field("uncorrectedFinishedAt", &Workout::uncorrectedFinishedAt),
    json::field("note", &Workout::note),
    json::field("cardioType", &Workout::cardioType, kCardioTypeWire),
    json::field("dataPoints", &Workout::dataPoints),
    json::field("deviceType", &Workout::deviceType),
    json::field("distance", &Workout::distance),
    json::field("intervals", &Workout::intervals),
    json::field("currentIntervalIndex", &Workout::currentIntervalIndex),
    json::field("currentExercise", &Workout::currentExercise),
    json::field("currentRound", &Workout::currentRound),
    json::field("playbackTime", &Workout::playbackTime)};

Workout Workout::fromJson(const Json &j)
{
    Workout w;
    w.readWorkoutRoutineFields(j);
    w.readContentFields(j);
    json::readFields(j, w, kFields);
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
    json::writeFields(j, *this, kFields);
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

Workout Workout::fromRoutine(Routine &routine)
{
    Workout w;
    w.id = generateUniqueId();
    w.startedAt = services::nowMs();
    const std::string routineName = routine.localizedName();
    w.name = routineName + " - " + DateTime::localFromMs(*w.startedAt).toDateString();
    w.routineId = routine.id;
    w.routineName = routineName;
    w.exerciseStatusGroupId = routine.exerciseStatusGroupId;
    w.rounds = routine.rounds;
    w.workoutType = routine.workoutType;
    w.dynamicVolume = routine.dynamicVolume;
    w.disableRepInput = routine.disableRepInput;
    w.thumbnailType = routine.thumbnailType;
    w.thumbnailUrl = routine.thumbnailUrl;
    w.useExerciseWeights = routine.useExerciseWeights;
    w.isStandaloneWorkoutGenerator = routine.isStandaloneWorkoutGenerator;
    w.phaseId = routine.phaseId;
    w.userEdited = routine.userEdited;
    w.isGeneratedRoutine = routine.isGeneratedRoutine;
    w.workoutVideo = routine.workoutVideo;
    w.chapters = routine.chapters;
    w.overlays = routine.overlays;
    w.difficulty = routine.difficulty;
    w.equipmentDetails = routine.equipmentDetails;
    w.courseType = routine.courseType;
    w.relatedRoutineIds = routine.relatedRoutineIds;
    w.mediaUrl = routine.thumbnailUrl;
    w.mediaType = routine.thumbnailType;

    // Taken once: the copy that exercises() hands out is renewed after a while, and the circuit correction
    // must reach the exercises that are converted.
    ExerciseRoutineList &planned = routine.exercises();
    const bool isCircuit = w.workoutType == WorkoutType::CIRCUIT;
    if (isCircuit && routine.rounds.value_or(0) > 0)
        correctExerciseSetsIfIsCircuit(planned, *routine.rounds);
    const std::optional<int64_t> circuitRounds = isCircuit ? routine.rounds : std::nullopt;

    w.storedExercises.emplace();
    for (ExerciseRoutine *exercise : Routine::includedInWorkout(planned))
        w.storedExercises->push_back(logOf(*exercise, w, circuitRounds));

    if (w.disableRepInput == true) {
        ExerciseWorkoutList current;
        for (auto *slot : w.currentBaseExerciseSlots()) {
            slot->as<BaseExerciseWorkout>()->disableRepInput = true;
            current.push_back(std::move(*slot));
        }
        w.storedExercises = std::move(current);
    }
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

std::vector<ValuePtr<ExerciseWorkout> *> Workout::currentBaseExerciseSlots()
{
    std::vector<ValuePtr<ExerciseWorkout> *> slots;
    if (storedExercises)
        for (auto &exercise : *storedExercises)
            appendCurrentBaseExerciseSlots(exercise, slots);
    return slots;
}

std::vector<BaseExerciseWorkout *> Workout::getCurrentBaseExercises()
{
    std::vector<BaseExerciseWorkout *> out;
    for (auto *slot : currentBaseExerciseSlots())
        out.push_back(slot->as<BaseExerciseWorkout>());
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
    CardioMetrics(startedAt, distance, dataPoints, machineDistanceOrigin).addFtmsDataPoint(std::move(sample));
}

CardioMetrics Workout::metrics() const
{
    return CardioMetrics(dataPoints);
}

} // namespace movara
