#include "components/shared/exercises/exercise-card.h"

#include "components/shared/exercises/exercise-family.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-meta/emom-exercise.h"
#include "models/content/routine-workout/exercises/exercise-meta/rep-challenge-exercise.h"
#include "models/content/routine-workout/exercises/exercise-meta/time-challenge-exercise.h"

namespace movara {

namespace {

QString exerciseCardText(const std::string &text)
{
    return QString::fromStdString(text);
}

template <typename Family>
std::optional<int64_t> exerciseCardSetCount(Family &exercise, std::optional<int64_t> setCountOverwrite)
{
    using Kinds = ExerciseFamily<Family>;
    if (auto *base = dynamic_cast<typename Kinds::Base *>(&exercise)) {
        // A plan counts its planned sets, a log its logged ones with a left and right pair once.
        if (setCountOverwrite)
            return setCountOverwrite;
        return base->setCount();
    }
    if (auto *superset = dynamic_cast<typename Kinds::Superset *>(&exercise))
        return superset->sets.value_or(1);
    return std::nullopt;
}

bool exerciseCardNotIncluded(const Exercise &exercise)
{
    return exercise.prerequisiteFulfilled.has_value() && *exercise.prerequisiteFulfilled != true;
}

template <typename Family> ExerciseTitleLook exerciseCardTitle(Family &exercise)
{
    using Kinds = ExerciseFamily<Family>;
    ExerciseTitleLook look;
    auto *base = dynamic_cast<typename Kinds::Base *>(&exercise);
    auto help = [&look](const QString &label, const QString &title, const QString &text) {
        look.badgeKind = "help";
        look.badgeLabel = label;
        look.helpTitle = title;
        look.helpText = text;
    };
    const auto &badges = *Texts::instance().routine()->exerciseBadge();
    if (base && exerciseCardNotIncluded(*base)) {
        look.badgeKind = "text";
        look.badgeLabel = badges.notIncluded();
    } else if (dynamic_cast<RepChallengeExercise *>(&exercise)) {
        help(badges.repChallenge(), badges.repChallengeTitle(), badges.repChallengeHelp());
    } else if (dynamic_cast<TimeChallengeExercise *>(&exercise)) {
        help(badges.timeChallenge(), badges.timeChallengeTitle(), badges.timeChallengeHelp());
    } else if (dynamic_cast<EmomExercise *>(&exercise)) {
        help(badges.emom(), badges.emomTitle(), badges.emomHelp());
    }

    const std::string ownName = exercise.localizedName();
    look.name = exerciseCardText(ownName);
    if (base && !dynamic_cast<typename Kinds::Superset *>(&exercise)) {
        if (const Progression *level = base->getSelectedProgression()) {
            const std::string levelName = level->localizedName();
            look.name = exerciseCardText(levelName);
            if (levelName != ownName)
                look.secondName = exerciseCardText(ownName);
        }
    }
    return look;
}

template <typename Family>
ExerciseCardLook exerciseCardOf(Family &exercise, std::optional<int64_t> setCountOverwrite,
                                std::optional<int64_t> alternativesGroupSize)
{
    using Kinds = ExerciseFamily<Family>;
    ExerciseCardLook look;
    if (const auto count = exerciseCardSetCount(exercise, setCountOverwrite)) {
        look.hasSetCount = true;
        look.setCount = static_cast<int>(*count);
    }
    look.title = exerciseCardTitle(exercise);
    if (alternativesGroupSize)
        look.alternativesLine = exerciseCardText(alternativesLine(*alternativesGroupSize));
    look.showLock = exerciseCardNotIncluded(exercise);

    if (auto *base = dynamic_cast<typename Kinds::Base *>(&exercise)) {
        look.note = exerciseCardText(base->getNote().value_or(""));
        look.showTutor = base->presetId.has_value() || base->parentPresetId.has_value();
    } else if (auto *superset = dynamic_cast<typename Kinds::Superset *>(&exercise)) {
        look.note = exerciseCardText(superset->note.value_or(""));
    }

    if (auto *shown = shownBaseExercise(exercise)) {
        const ExercisePreset &preset = shown->getPreset();
        look.previewUrl = exerciseCardText(preset.thumbnailAnimation().value_or(""));
        look.heroTag = heroTagFor(preset.id);
    }
    return look;
}

} // namespace

std::optional<int64_t> getSetCount(ExerciseRoutine &exercise, std::optional<int64_t> setCountOverwrite)
{
    return exerciseCardSetCount(exercise, setCountOverwrite);
}

std::optional<int64_t> getSetCount(ExerciseWorkout &exercise, std::optional<int64_t> setCountOverwrite)
{
    return exerciseCardSetCount(exercise, setCountOverwrite);
}

std::string alternativesLine(int64_t groupSize)
{
    return std::to_string(groupSize - 1) + " Alternative" + (groupSize >= 3 ? "s" : "");
}

int ExerciseTitleLook::maxFontSize(bool twoLines, bool compact, bool large)
{
    if (compact)
        return 14;
    if (twoLines)
        return large ? 18 : 16;
    return large ? 20 : 17;
}

ExerciseTitleLook exerciseTitle(ExerciseRoutine &exercise)
{
    return exerciseCardTitle(exercise);
}

ExerciseTitleLook exerciseTitle(ExerciseWorkout &exercise)
{
    return exerciseCardTitle(exercise);
}

ExerciseCardLook exerciseCard(ExerciseRoutine &exercise, std::optional<int64_t> setCountOverwrite,
                              std::optional<int64_t> alternativesGroupSize)
{
    return exerciseCardOf(exercise, setCountOverwrite, alternativesGroupSize);
}

ExerciseCardLook exerciseCard(ExerciseWorkout &exercise, std::optional<int64_t> setCountOverwrite,
                              std::optional<int64_t> alternativesGroupSize)
{
    return exerciseCardOf(exercise, setCountOverwrite, alternativesGroupSize);
}

QString setCounterText(std::optional<int64_t> count, const QString &suffix)
{
    return (count ? QString::number(*count) : QStringLiteral("-")) + suffix;
}

int setCounterFontSize(std::optional<int64_t> count, bool large)
{
    const bool small = count.value_or(0) < 10;
    if (large)
        return small ? 20 : 16;
    return small ? 16 : 12;
}

QString heroTagFor(const std::string &presetId)
{
    return QStringLiteral("exercise_preview_") + QString::fromStdString(presetId);
}

} // namespace movara
