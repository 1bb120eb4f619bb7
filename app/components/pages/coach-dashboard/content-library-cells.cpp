#include "components/pages/coach-dashboard/content-library-cells.h"

#include "components/shared/exercises/exercise-info.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/emom-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/rep-challenge-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/time-challenge-exercise-routine.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/preset-filters.model.h"
#include "models/schedule/sequential-schedule.model.h"
#include "utils/utils.h"

#include <QDateTime>

#include <cmath>
#include <typeinfo>

namespace movara::coaching {

namespace {

template <typename Kind> bool isExactly(const ExerciseRoutine &exercise)
{
    return typeid(exercise) == typeid(Kind);
}

QString qText(const std::string &value)
{
    return QString::fromStdString(value);
}

/// The pills of an exercise's or prescription's info row, as the list cells draw them.
QVariantList infoChipCells(const std::vector<InfoChip> &items)
{
    QVariantList chips;
    for (const InfoChip &item : items)
        if (item.kind != QLatin1String("dot") && !item.text.isEmpty())
            chips.append(QVariantMap{{QStringLiteral("label"), item.text}});
    return chips;
}

QVariantMap nameCell(const QString &title, const QString &subtitle = {}, const QVariantList &chips = {})
{
    QVariantMap cell{{QStringLiteral("text"), title}, {QStringLiteral("emphasised"), true}};
    if (!subtitle.isEmpty())
        cell.insert(QStringLiteral("subtitle"), subtitle);
    if (!chips.isEmpty())
        cell.insert(QStringLiteral("chips"), chips);
    return cell;
}

template <typename T> int compareValues(const T &a, const T &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

QString getExerciseType(const ExerciseRoutine &exercise)
{
    auto *texts = Texts::instance().coaching()->templates();
    if (isExactly<BaseExerciseRoutine>(exercise))
        return texts->typeBase();
    if (isExactly<SupersetExerciseRoutine>(exercise))
        return static_cast<const SupersetExerciseRoutine &>(exercise).isWarmup.value_or(false) ? texts->typeWarmup()
                                                                                               : texts->typeSuperset();
    if (isExactly<AlternativesExerciseRoutine>(exercise))
        return texts->typeAlternatives();
    return texts->typeUnknown();
}

QString exerciseKindName(const ExerciseRoutine &exercise)
{
    if (isExactly<AlternativesExerciseRoutine>(exercise))
        return QStringLiteral("AlternativesExerciseRoutine");
    if (isExactly<BaseExerciseRoutine>(exercise))
        return QStringLiteral("BaseExerciseRoutine");
    if (isExactly<SupersetExerciseRoutine>(exercise))
        return QStringLiteral("SupersetExerciseRoutine");
    if (isExactly<EmomExerciseRoutine>(exercise))
        return QStringLiteral("EmomExerciseRoutine");
    if (isExactly<TimeChallengeExerciseRoutine>(exercise))
        return QStringLiteral("TimeChallengeExerciseRoutine");
    if (isExactly<RepChallengeExerciseRoutine>(exercise))
        return QStringLiteral("RepChallengeExerciseRoutine");
    return QStringLiteral("ExerciseRoutine");
}

bool isEditableTemplateKind(const ExerciseRoutine &exercise)
{
    return isExactly<BaseExerciseRoutine>(exercise) || isExactly<SupersetExerciseRoutine>(exercise) ||
           isExactly<AlternativesExerciseRoutine>(exercise);
}

int64_t templateSetCount(const ExerciseRoutine &exercise)
{
    return exercise.sets.value_or(3);
}

std::optional<int64_t> exerciseCardSetCount(const ExerciseRoutine &exercise)
{
    if (dynamic_cast<const BaseExerciseRoutine *>(&exercise))
        return exercise.sets;
    if (dynamic_cast<const SupersetExerciseRoutine *>(&exercise))
        return exercise.sets.value_or(1);
    return std::nullopt;
}

QString createdAtText(const std::optional<int64_t> &epochMs)
{
    if (!epochMs)
        return Texts::instance().coaching()->libraries()->none();
    return dateToDateAndTime(QDateTime::fromMSecsSinceEpoch(*epochMs));
}

Availability availabilityOf(const std::optional<std::string> &availability,
                            const std::optional<std::vector<std::string>> &assignedUserIds, bool generatedIsPublic)
{
    Availability result;
    result.isPublic = availability == "public" || (generatedIsPublic && availability == "generated");
    if (!result.isPublic && assignedUserIds)
        result.assignedUserIds = *assignedUserIds;
    return result;
}

namespace {

QVariantList idList(const std::vector<std::string> &ids)
{
    QVariantList list;
    for (const std::string &id : ids)
        list.append(qText(id));
    return list;
}

} // namespace

QVariant availabilityCell(const Availability &availability)
{
    auto *texts = Texts::instance().coaching()->libraries();
    if (availability.isPublic)
        return texts->public_();
    if (!availability.assignedUserIds.empty())
        return QVariantMap{{QStringLiteral("custom"), QStringLiteral("avatars")},
                           {QStringLiteral("userIds"), idList(availability.assignedUserIds)},
                           {QStringLiteral("size"), 24},
                           {QStringLiteral("step"), 16}};
    return texts->privateNoClients();
}

QVariantMap compactAvailabilityLine(const Availability &availability, const std::optional<int64_t> &createdAt)
{
    auto *texts = Texts::instance().coaching()->libraries();
    const QString time = createdAt ? createdAtText(createdAt) : QString();
    if (availability.isPublic)
        return {{QStringLiteral("text"), time.isEmpty() ? texts->public_() : texts->public_() + texts->compactSeparator() + time}};
    return {{QStringLiteral("text"), time},
            {QStringLiteral("userIds"), idList(availability.assignedUserIds)},
            {QStringLiteral("size"), 20},
            {QStringLiteral("step"), 14}};
}

QString presetFilterTooltip(const PresetFilters &filters)
{
    const QString label = Texts::instance().app()->general()->filters();
    if (!filters.hasActiveFilters())
        return label;
    return Texts::instance().coaching()->presets()->filtersActive(label, filters.activeFilterCount());
}

QString defaultPlaceholderPicture()
{
    return QString::fromLatin1(ExercisePreset::kDefaultPreviewImageUrl);
}

QVariantMap compactNameCell(const QString &name, const QVariantMap &line)
{
    QVariantMap cell = line;
    cell.insert(QStringLiteral("custom"), QStringLiteral("compactName"));
    cell.insert(QStringLiteral("name"), name);
    // Without avatars the cell is two texts: a list that draws its texts itself draws them as the cell does,
    // the name over the line 4 pixels under it, the line faded; a narrow table shows one in every row.
    const QString text = line.value(QStringLiteral("text")).toString();
    if (!text.isEmpty() && line.value(QStringLiteral("userIds")).toList().isEmpty())
        cell.insert(QStringLiteral("painted"), QVariantMap{{QStringLiteral("text"), name},
                                                           {QStringLiteral("emphasised"), true},
                                                           {QStringLiteral("subtitle"), text},
                                                           {QStringLiteral("gap"), 4},
                                                           {QStringLiteral("subtitleOpacity"), 0.7}});
    return cell;
}

QVariantList presetCells(const ExercisePreset &preset, bool narrowScreen)
{
    QVariantList cells;
    const QString name = qText(preset.localizedName());
    const Availability availability = availabilityOf(preset.availability, preset.assignedUserIds, false);
    if (narrowScreen) {
        cells.append(compactNameCell(name, compactAvailabilityLine(availability, preset.createdAt)));
    } else {
        const int64_t progressions = preset.progressionCount.value_or(0);
        cells.append(nameCell(name, progressions > 0 ? Texts::instance().app()->exerciseLibrary()->progressions(progressions)
                                                     : QString()));
    }
    cells.append(createdAtText(preset.createdAt));
    cells.append(availabilityCell(availability));
    return cells;
}

ListRow presetRow(const ExercisePreset &preset, bool narrowScreen)
{
    ListRow row;
    row.id = qText(preset.id);
    row.cells = presetCells(preset, narrowScreen);
    row.leading = qText(preset.thumbnailAnimation().value_or(ExercisePreset::kDefaultPreviewImageUrl));
    row.item = preset;
    return row;
}

QVariantList templateCells(const ExerciseRoutine &exercise, bool showInfoChips)
{
    QVariantList cells;
    const QString name = qText(exercise.localizedName());
    const bool hasTitle = exercise.internalTemplateTitle.has_value();
    QVariantList chips;
    if (showInfoChips) {
        ExerciseInfoOptions options;
        options.setCount = templateSetCount(exercise);
        options.compact = true;
        chips = infoChipCells(ExerciseInfoWrap::buildItems(const_cast<ExerciseRoutine *>(&exercise), options));
    }
    cells.append(nameCell(hasTitle ? qText(*exercise.internalTemplateTitle) : name, hasTitle ? name : QString(), chips));
    cells.append(createdAtText(exercise.createdAt));
    cells.append(getExerciseType(exercise));
    cells.append(QString::number(templateSetCount(exercise)));
    return cells;
}

ListRow templateRow(const ExerciseRoutine &exercise, bool showInfoChips)
{
    ListRow row;
    row.id = qText(exercise.id);
    row.cells = templateCells(exercise, showInfoChips);
    // The kind picture: a base kind's thumbnail, a superset's repeat and an alternatives group's swap symbol.
    if (const auto *base = dynamic_cast<const BaseExerciseRoutine *>(&exercise))
        row.leading = qText(base->thumbnailUrl.value_or(ExercisePreset::kDefaultPreviewImageUrl));
    else if (isExactly<SupersetExerciseRoutine>(exercise))
        row.leading = QVariantMap{{QStringLiteral("icon"), QStringLiteral("repeat")}};
    else if (isExactly<AlternativesExerciseRoutine>(exercise))
        row.leading = QVariantMap{{QStringLiteral("icon"), QStringLiteral("swap_horiz")}};
    return row;
}

QVariantList routineCells(const Routine &routine, bool narrowScreen)
{
    QVariantList cells;
    const QString name = qText(routine.localizedName());
    const Availability availability = availabilityOf(routine.availability, routine.assignedUserIds, true);
    if (narrowScreen)
        cells.append(compactNameCell(name, compactAvailabilityLine(availability, routine.createdAt)));
    else
        cells.append(nameCell(name));
    cells.append(createdAtText(routine.createdAt));
    cells.append(availabilityCell(availability));
    return cells;
}

ListRow routineRow(Routine &routine, bool narrowScreen)
{
    ListRow row;
    row.id = qText(routine.id);
    row.cells = routineCells(routine, narrowScreen);
    row.leading = qText(routine.thumbnail().value_or(ExercisePreset::kDefaultPreviewImageUrl));
    return row;
}

QVariantList prescriptionCells(const ExerciseBehavior &prescription, bool narrowScreen)
{
    auto *texts = Texts::instance().coaching()->prescriptions();
    const QString none = Texts::instance().coaching()->libraries()->none();
    QVariantList cells;
    QVariantList chips;
    if (narrowScreen) {
        ExerciseInfoOptions options;
        options.behavior = prescription;
        options.setCount = prescription.setCount;
        chips = infoChipCells(ExerciseInfoWrap::buildItems(static_cast<ExerciseRoutine *>(nullptr), options));
    }
    cells.append(nameCell(prescription.name ? qText(*prescription.name) : texts->unnamed(), {}, chips));
    cells.append(createdAtText(prescription.createdAt));
    cells.append(prescription.repRange ? qText(*prescription.repRange) : none);
    cells.append(QString::number(prescription.setCount.value_or(0)));
    cells.append(prescription.rest ? QString::number(*prescription.rest) : none);
    return cells;
}

ListRow prescriptionRow(const ExerciseBehavior &prescription, bool narrowScreen)
{
    ListRow row;
    row.id = qText(prescription.id.value_or(""));
    row.cells = prescriptionCells(prescription, narrowScreen);
    row.item = prescription;
    return row;
}

QString scheduleCompletionText(const SequentialSchedule &schedule)
{
    auto *texts = Texts::instance().coaching()->schedulePicker();
    if (schedule.isStarted != true)
        return texts->notStarted();
    if (schedule.isPaused == true)
        return texts->paused();
    return texts->percent(int64_t(std::floor(schedule.progress())));
}

int compareTemplates(const ExerciseRoutine &a, const ExerciseRoutine &b, const QString &sortKey)
{
    if (sortKey == QLatin1String("name"))
        return compareValues(a.localizedName(), b.localizedName());
    if (sortKey == QLatin1String("createdAt"))
        return compareValues(a.createdAt.value_or(0), b.createdAt.value_or(0));
    if (sortKey == QLatin1String("type"))
        return compareValues(getExerciseType(a), getExerciseType(b));
    if (sortKey == QLatin1String("setCount"))
        return compareValues(templateSetCount(a), templateSetCount(b));
    return 0;
}

int comparePrescriptions(const ExerciseBehavior &a, const ExerciseBehavior &b, const QString &sortKey)
{
    if (sortKey == QLatin1String("name"))
        return compareValues(a.name.value_or(""), b.name.value_or(""));
    if (sortKey == QLatin1String("repRange"))
        return compareValues(a.repRange.value_or(""), b.repRange.value_or(""));
    if (sortKey == QLatin1String("createdAt"))
        return compareValues(a.createdAt.value_or(0), b.createdAt.value_or(0));
    if (sortKey == QLatin1String("setCount"))
        return compareValues(a.setCount.value_or(0), b.setCount.value_or(0));
    if (sortKey == QLatin1String("rest"))
        return compareValues(a.rest.value_or(0), b.rest.value_or(0));
    return 0;
}

int compareSchedules(const SequentialSchedule &a, const SequentialSchedule &b, const QString &sortKey)
{
    if (sortKey == QLatin1String("title"))
        return compareValues(a.title.value_or(""), b.title.value_or(""));
    if (sortKey == QLatin1String("client"))
        return compareValues(a.uid.value_or(""), b.uid.value_or(""));
    if (sortKey == QLatin1String("completion"))
        return compareValues(a.progress(), b.progress());
    if (sortKey == QLatin1String("createdAt"))
        return compareValues(a.createdAt.value_or(0), b.createdAt.value_or(0));
    return 0;
}

} // namespace movara::coaching
