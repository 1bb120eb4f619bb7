#include "components/shared/exercises/summary-items/exercise-summaries.singleton.h"

#include "components/shared/exercises/exercise-card.h"
#include "components/shared/exercises/summary-items/exercise-summary.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout-list.h"
#include "models/content/routine-workout/exercises/exercise-workout/resistance-band-option.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "models/services/model-services.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <exception>

namespace movara {

namespace {

QString summaryText(const std::string &text)
{
    return QString::fromStdString(text);
}

BaseExerciseWorkout *summaryBaseOf(const ExerciseHandle &exercise)
{
    return dynamic_cast<BaseExerciseWorkout *>(exercise.log());
}

/// The set badge's text: the number of the set counted as a pair of sides, and the side.
QString summaryIndexLabel(const BaseExerciseWorkout &exercise, int index)
{
    const ExerciseSet &set = exercise.sets[static_cast<size_t>(index)];
    const QString side = set.isLeft == true ? QStringLiteral("L") : set.isRight == true ? QStringLiteral("R") : QString();
    return QString::number(exercise.getUnilateralCorrectedSetIndex(index) + 1) + side;
}

} // namespace

SummarySetRowLook SummarySetRowLook::of(BaseExerciseWorkout &exercise, int index, bool anyVideo)
{
    ExerciseSet &set = exercise.sets[static_cast<size_t>(index)];
    const SummarySetRow row = summarySetRow(exercise, set, anyVideo);
    SummarySetRowLook look;
    look.setIndex = index;
    look.indexLabel = summaryIndexLabel(exercise, index);
    look.completed = set.isCompleted();
    look.reps = summaryText(row.reps);
    look.rest = summaryText(row.rest.value_or(""));
    look.weight = summaryText(row.weight.value_or(""));
    look.hasBand = row.band.has_value();
    if (row.band)
        look.bandColor = QColor::fromRgba(bandOption(row.band).color);
    look.videoSlot = row.videoSlot;
    look.hasVideo = row.hasVideo;
    look.needsFileCheck = row.hasVideo && summaryVideoNeedsFileCheck(set);
    if (const auto local = set.localVideoPath())
        look.localVideoPath = summaryText(local->string());
    if (row.hasVideo)
        look.debugLine = summaryText(summaryVideoDebugLine(set));
    look.progressionName = summaryText(row.progressionName.value_or(""));
    return look;
}

WorkoutSummaryLook WorkoutSummaryLook::of(const std::optional<Workout> &workout)
{
    WorkoutSummaryLook look;
    look.loading = !workout.has_value();
    if (!workout)
        return look;
    if (workout->storedExercises)
        for (const ValuePtr<ExerciseWorkout> &exercise : *workout->storedExercises)
            if (exercise)
                look.exercises.append(QVariant::fromValue(ExerciseHandle::log(exercise)));
    look.empty = look.exercises.isEmpty();
    return look;
}

QString ExerciseSummaries::kind(const ExerciseHandle &exercise)
{
    const ExerciseWorkout *slot = exercise.log();
    if (!slot)
        return QStringLiteral("notImplemented");
    switch (exerciseSummaryKind(*slot)) {
    case ExerciseSummaryKind::base:
        return QStringLiteral("base");
    case ExerciseSummaryKind::warmupSuperset:
        return QStringLiteral("warmupSuperset");
    case ExerciseSummaryKind::superset:
        return QStringLiteral("superset");
    case ExerciseSummaryKind::alternatives:
        return QStringLiteral("alternatives");
    case ExerciseSummaryKind::notImplemented:
        break;
    }
    return QStringLiteral("notImplemented");
}

QString ExerciseSummaries::notImplementedText(const ExerciseHandle &exercise)
{
    return exercise.log() ? summaryText(notImplementedSummaryText(*exercise.log())) : QString();
}

ExerciseHandle ExerciseSummaries::alternative(const ExerciseHandle &group)
{
    const auto *alternatives = dynamic_cast<const AlternativesExerciseWorkout *>(group.log());
    const ExerciseWorkout *chosen = alternatives ? summaryAlternative(*alternatives) : nullptr;
    if (chosen)
        for (const ValuePtr<ExerciseWorkout> &member : alternatives->exercises)
            if (member.get() == chosen)
                return ExerciseHandle::log(member);
    return {};
}

QString ExerciseSummaries::supersetName(const ExerciseHandle &superset)
{
    auto *group = dynamic_cast<SupersetExerciseWorkout *>(superset.log());
    return group ? exerciseTitle(*group).name : QString();
}

QVariantList ExerciseSummaries::members(const ExerciseHandle &superset)
{
    QVariantList list;
    if (const auto *group = dynamic_cast<const SupersetExerciseWorkout *>(superset.log()))
        for (const ValuePtr<ExerciseWorkout> &member : group->exercises)
            if (member)
                list.append(QVariant::fromValue(ExerciseHandle::log(member)));
    return list;
}

QVariantList ExerciseSummaries::rows(const ExerciseHandle &exercise)
{
    QVariantList list;
    BaseExerciseWorkout *base = summaryBaseOf(exercise);
    if (!base)
        return list;
    // Every row gets the video slot as soon as one set has a video, so that the columns line up.
    const bool anyVideo = anySummarySetHasVideo(*base);
    for (int i = 0; i < static_cast<int>(base->sets.size()); ++i)
        list.append(QVariant::fromValue(SummarySetRowLook::of(*base, i, anyVideo)));
    return list;
}

QStringList ExerciseSummaries::averages(const ExerciseHandle &exercise)
{
    QStringList parts;
    if (BaseExerciseWorkout *base = summaryBaseOf(exercise))
        for (const std::string &part : summaryAveragesParts(*base))
            parts.append(summaryText(part));
    return parts;
}

QString ExerciseSummaries::note(const ExerciseHandle &exercise)
{
    const BaseExerciseWorkout *base = summaryBaseOf(exercise);
    return base ? summaryText(base->exerciseNote.value_or("")) : QString();
}

WorkoutSummaryLook ExerciseSummaries::fromWorkoutJson(const QVariant &workoutJson)
{
    if (workoutJson.isNull() || !workoutJson.isValid())
        return WorkoutSummaryLook::of(std::nullopt);
    try {
        const QByteArray bytes = QJsonDocument(QJsonObject::fromVariantMap(workoutJson.toMap())).toJson();
        return WorkoutSummaryLook::of(Workout::fromJson(Json::parse(bytes.toStdString())));
    } catch (const std::exception &e) {
        services::logWarning(std::string("Workout summary got no workout: ") + e.what());
        return WorkoutSummaryLook::of(std::nullopt);
    }
}

} // namespace movara
