#include "components/shared/exercises/summary-items/exercise-summary.h"

#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/emom-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/rep-challenge-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/time-challenge-exercise-workout.model.h"
#include "utils/utils.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace movara {

namespace {

constexpr const char *kExerciseSummaryAverage = "\u00f8 ";

bool exerciseSummaryIsChallenge(const ExerciseWorkout &exercise)
{
    return typeid(exercise) == typeid(RepChallengeExerciseWorkout) ||
           typeid(exercise) == typeid(TimeChallengeExerciseWorkout);
}

/// The estimated 1RM means nothing for holds and distances.
bool exerciseSummaryShowsOneRm(BaseExerciseWorkout &exercise)
{
    ExercisePreset &preset = exercise.getPreset();
    return !preset.isStatic.value_or(false) && !preset.isDistanceMetric();
}

/// The mean of a weight of the averaged sets, each converted to the display unit first.
std::optional<double> exerciseSummaryDisplayMean(BaseExerciseWorkout &exercise,
                                                 std::optional<double> (*value)(const ExerciseSet &))
{
    double sum = 0;
    int count = 0;
    for (const ExerciseSet *set : exercise.completedSetsOfSelectedLevel()) {
        if (const std::optional<double> v = value(*set)) {
            sum += convertWeightForDisplay(set->weightUnit, *v);
            ++count;
        }
    }
    return count == 0 ? std::nullopt : std::optional(sum / count);
}

} // namespace

ExerciseSummaryKind exerciseSummaryKind(const ExerciseWorkout &exercise)
{
    const std::type_info &kind = typeid(exercise);
    if (kind == typeid(BaseExerciseWorkout) || exerciseSummaryIsChallenge(exercise))
        return ExerciseSummaryKind::base;
    if (kind == typeid(SupersetExerciseWorkout))
        return static_cast<const SupersetExerciseWorkout &>(exercise).isWarmup.value_or(false)
            ? ExerciseSummaryKind::warmupSuperset
            : ExerciseSummaryKind::superset;
    if (kind == typeid(AlternativesExerciseWorkout))
        return ExerciseSummaryKind::alternatives;
    return ExerciseSummaryKind::notImplemented;
}

std::string exerciseKindName(const ExerciseWorkout &exercise)
{
    const char *mangled = typeid(exercise).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    if (const auto colons = name.rfind("::"); colons != std::string::npos)
        name.erase(0, colons + 2);
    return name;
}

std::string notImplementedSummaryText(const ExerciseWorkout &exercise)
{
    return "Not implemented " + exerciseKindName(exercise);
}

ExerciseWorkout *summaryAlternative(const AlternativesExerciseWorkout &group)
{
    if (group.exercises.empty())
        return nullptr;
    const int64_t index = group.selectedExercise.value_or(0);
    const bool inside = index >= 0 && index < static_cast<int64_t>(group.exercises.size());
    return &*group.exercises[inside ? static_cast<size_t>(index) : 0];
}

bool anySummarySetHasVideo(const BaseExerciseWorkout &exercise)
{
    for (const ExerciseSet &set : exercise.sets)
        if (set.hasVideoAttached())
            return true;
    return false;
}

SummarySetRow summarySetRow(BaseExerciseWorkout &exercise, const ExerciseSet &set, bool anyVideo)
{
    SummarySetRow row;
    row.reps = (set.reps ? doubleToStringWithoutUnnecessaryDecimal(*set.reps) : std::string("-")) + " " +
               exercise.getMetric();
    if (exerciseSummaryIsChallenge(exercise))
        row.rest = (set.rest ? std::to_string(*set.rest) : std::string("-")) + " s";
    if (exercise.isWeightedExercise()) {
        std::string weight = (set.weight ? weightForDisplay(set.weightUnit, *set.weight) : std::string("-")) + " " +
                             weightMetric();
        if (const auto oneRm = set.oneRmEpley(); oneRm && exerciseSummaryShowsOneRm(exercise))
            weight += " - (" + weightForDisplay(set.weightUnit, *oneRm) + " " + weightMetric() + " 1RM)";
        row.weight = std::move(weight);
    }
    row.band = set.resistanceBand;
    row.videoSlot = anyVideo;
    row.hasVideo = anyVideo && set.hasVideoAttached();
    if (set.selectedProgressionId && set.selectedProgressionId != exercise.selectedProgressionId)
        if (const Progression *progression = exercise.getProgressionById(*set.selectedProgressionId))
            row.progressionName = progression->localizedName();
    return row;
}

std::vector<std::string> summaryAveragesParts(BaseExerciseWorkout &exercise)
{
    std::vector<std::string> parts;
    if (const double reps = exercise.avrgReps().value_or(0); reps > 0)
        parts.push_back(kExerciseSummaryAverage + doubleToStringWithoutUnnecessaryDecimal(reps) + " " +
                        exercise.getMetric());
    const auto weightOf = [](const ExerciseSet &set) { return set.weight; };
    if (const double weight = exerciseSummaryDisplayMean(exercise, weightOf).value_or(0); weight > 0)
        parts.push_back(kExerciseSummaryAverage + doubleToStringWithoutUnnecessaryDecimal(weight) + " " +
                        weightMetric());
    if (exerciseSummaryShowsOneRm(exercise)) {
        const auto oneRmOf = [](const ExerciseSet &set) { return set.oneRmEpley(); };
        if (const double oneRm = exerciseSummaryDisplayMean(exercise, oneRmOf).value_or(0); oneRm > 0)
            parts.push_back(kExerciseSummaryAverage + doubleToStringWithoutUnnecessaryDecimal(oneRm) + " " +
                            weightMetric() + " 1RM");
    }
    return parts;
}

std::string summaryAddressForLog(const std::optional<std::string> &address)
{
    if (!address)
        return "null";
    return address->substr(0, address->find_first_of("?#"));
}

std::string summaryVideoDebugLine(const ExerciseSet &set)
{
    const auto flag = [](bool value) { return std::string(value ? "true" : "false"); };
    const auto text = [](const std::optional<std::string> &value) { return value.value_or("null"); };
    const FileAttachment *attachment = set.attachment ? &*set.attachment : nullptr;
    const std::optional<FileAttachment::LocalFile> local = set.localVideoPath();
    return "[summary] set=" + text(set.id) + " hasVideoAttached=" + flag(set.hasVideoAttached()) +
           " hasUploadedFile=" + (attachment ? flag(attachment->hasUploadedFile()) : "null") +
           " fileUrl=" + summaryAddressForLog(attachment ? attachment->fileUrl : std::nullopt) +
           " videoId=" + (attachment ? text(attachment->videoId) : "null") +
           " requiresAuth=" + (attachment && attachment->requiresAuth ? flag(*attachment->requiresAuth) : "null") +
           " uploadStatus=" + (attachment ? text(attachment->uploadStatus) : "null") +
           " localPath=" + summaryAddressForLog(attachment ? attachment->localPath : std::nullopt) +
           " localVideoPath=" + summaryAddressForLog(local ? std::optional(local->string()) : std::nullopt);
}

bool summaryVideoNeedsFileCheck(const ExerciseSet &set)
{
    return (!set.attachment || !set.attachment->hasUploadedFile()) && set.localVideoPath().has_value();
}

} // namespace movara
