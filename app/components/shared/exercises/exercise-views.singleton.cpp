#include "components/shared/exercises/exercise-views.singleton.h"

#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout-list.h"
#include "models/services/model-services.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <exception>

namespace movara {

namespace {

Json exerciseViewsJson(const QVariantMap &json)
{
    return Json::parse(QJsonDocument(QJsonObject::fromVariantMap(json)).toJson().toStdString());
}

} // namespace

ExerciseHandle ExerciseViews::fromJson(const QVariantMap &json, bool logForm)
{
    try {
        const Json j = exerciseViewsJson(json);
        return logForm ? ExerciseHandle::log(exerciseFromJsonWorkout(j)) : ExerciseHandle::plan(exerciseFromJson(j));
    } catch (const std::exception &e) {
        services::logWarning(std::string("Exercise view got no exercise: ") + e.what());
        return {};
    }
}

ExerciseVideoLook ExerciseViews::video(const QVariantMap &presetJson)
{
    try {
        return ExerciseVideoLook::of(ExercisePreset::fromJson(exerciseViewsJson(presetJson)));
    } catch (const std::exception &e) {
        services::logWarning(std::string("Exercise video got no preset: ") + e.what());
        return {};
    }
}

ExerciseCardLook ExerciseViews::card(const ExerciseHandle &exercise, const QVariant &setCountOverwrite,
                                     const QVariant &alternativesGroup)
{
    std::optional<int64_t> groupSize;
    if (alternativesGroup.canConvert<ExerciseHandle>()) {
        const auto group = alternativesGroup.value<ExerciseHandle>();
        if (group.isValid())
            groupSize = group.visit([](auto &slot) { return static_cast<int64_t>(slot.children().size()); }, int64_t(0));
    }
    const auto overwrite = optionalNumber(setCountOverwrite);
    return exercise.visit([&](auto &slot) { return exerciseCard(slot, overwrite, groupSize); }, ExerciseCardLook());
}

ExerciseTitleLook ExerciseViews::title(const ExerciseHandle &exercise)
{
    return exercise.visit([](auto &slot) { return exerciseTitle(slot); }, ExerciseTitleLook());
}

QVariant ExerciseViews::setCount(const ExerciseHandle &exercise, const QVariant &setCountOverwrite)
{
    const auto overwrite = optionalNumber(setCountOverwrite);
    const auto count = exercise.visit([&](auto &slot) { return getSetCount(slot, overwrite); },
                                      std::optional<int64_t>());
    return count ? QVariant(qint64(*count)) : QVariant();
}

QVariantList ExerciseViews::infoItems(const ExerciseHandle &exercise, const QVariant &setCount, bool showSetCount,
                                      bool showRest, bool inverseForegroundColor, bool compact)
{
    ExerciseInfoOptions options;
    options.setCount = optionalNumber(setCount);
    options.showSetCount = showSetCount;
    options.showRest = showRest;
    options.inverseForegroundColor = inverseForegroundColor;
    options.compact = compact;
    options.insertSeparators = compact;
    std::vector<InfoChip> items;
    if (ExerciseRoutine *plan = exercise.plan())
        items = ExerciseInfoWrap::buildItems(plan, options);
    else if (ExerciseWorkout *log = exercise.log())
        items = ExerciseInfoWrap::buildItems(log, options);
    else
        items = ExerciseInfoWrap::buildItems(static_cast<ExerciseRoutine *>(nullptr), options);
    QVariantList list;
    for (const InfoChip &item : items)
        list.append(QVariant::fromValue(item));
    return list;
}

QString ExerciseViews::counterText(const QVariant &count, const QString &suffix)
{
    return setCounterText(optionalNumber(count), suffix);
}

int ExerciseViews::counterFontSize(const QVariant &count, bool large)
{
    return setCounterFontSize(optionalNumber(count), large);
}

std::optional<int64_t> ExerciseViews::optionalNumber(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    return ok ? std::optional<int64_t>(number) : std::nullopt;
}

} // namespace movara
