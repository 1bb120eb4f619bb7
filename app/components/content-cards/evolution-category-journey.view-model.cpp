#include "components/content-cards/evolution-category-journey.view-model.h"

#include "blocs/exercise-status.state.h"
#include "components/content-cards/content-links.singleton.h"
#include "components/content-cards/variant-json.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-status/apply-base-exercise-status.h"
#include "models/evolution-category.model.h"
#include "models/schedule/exercise-in-current-phase.h"
#include "models/schedule/sequential-schedule.model.h"
#include "utils/preset-status-utils.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace movara {

namespace {

template <typename T> const T *entryOf(const std::vector<std::pair<std::string, T>> &map, const std::string &key)
{
    const auto found = std::find_if(map.begin(), map.end(), [&](const auto &entry) { return entry.first == key; });
    return found != map.end() ? &found->second : nullptr;
}

std::vector<std::string> progressionIdsOf(const BaseExerciseRoutine &exercise)
{
    std::vector<std::string> ids;
    if (exercise.progressions)
        for (const auto &progression : *exercise.progressions)
            ids.push_back(progression->id);
    return ids;
}

const Progression *progressionWithId(const BaseExerciseRoutine &exercise, const std::string &id)
{
    if (!exercise.progressions)
        return nullptr;
    for (const auto &progression : *exercise.progressions)
        if (progression->id == id)
            return progression.get();
    return nullptr;
}

std::optional<ExerciseEvolutionProgress> evolutionProgressOf(const SequentialSchedule &schedule,
                                                             const BaseExerciseRoutine &exercise)
{
    if (!schedule.exerciseEvolutionProgresses)
        return std::nullopt;
    const auto &progresses = *schedule.exerciseEvolutionProgresses;
    if (exercise.exerciseStatusId)
        if (const auto *found = entryOf(progresses, *exercise.exerciseStatusId))
            return *found;
    if (exercise.presetId)
        if (const auto *found = entryOf(progresses, *exercise.presetId))
            return *found;
    return std::nullopt;
}

double clampedToOne(double value) { return std::clamp(value, 0.0, 1.0); }

} // namespace

EvolutionRowProgress EvolutionRowProgress::of(const std::vector<std::string> &progressionIds,
                                              const std::optional<std::string> &selectedProgressionId,
                                              const std::optional<ExerciseEvolutionProgress> &progress)
{
    const auto *statuses =
        progress && progress->progressionStatuses ? &*progress->progressionStatuses : nullptr;
    EvolutionRowProgress row;
    if (selectedProgressionId) {
        row.shownProgressionId = selectedProgressionId;
        const auto *status = statuses ? entryOf(*statuses, *selectedProgressionId) : nullptr;
        row.progress = status ? status->progressPercentage.value_or(0.0) : 0.0;
        return row;
    }
    row.progress = progress ? progress->progressPercentage.value_or(0.0) : 0.0;
    std::optional<std::string> best;
    if (statuses)
        for (const auto &[id, status] : *statuses) {
            const double value = status.progressPercentage.value_or(0.0);
            if (value > row.progress) {
                row.progress = value;
                best = id;
            }
        }
    if (best && std::find(progressionIds.begin(), progressionIds.end(), *best) != progressionIds.end())
        row.shownProgressionId = best;
    return row;
}

QString evolutionTitlePercent(double progress)
{
    if (progress <= 0)
        return {};
    return QString::number(static_cast<int64_t>(std::floor(std::min(progress, 1.0) * 100.0))) + QStringLiteral("% of ");
}

int evolutionMasteryPercent(const std::vector<std::string> &progressionIds, const std::string &shownProgressionId,
                            double progress)
{
    if (progressionIds.empty())
        return 0;
    const auto found = std::find(progressionIds.begin(), progressionIds.end(), shownProgressionId);
    const double position = found != progressionIds.end() ? static_cast<double>(found - progressionIds.begin()) : 0.0;
    const double mastery = clampedToOne((position + clampedToOne(progress)) / static_cast<double>(progressionIds.size()));
    return static_cast<int>(std::round(mastery * 100.0));
}

QString evolutionGoalText(const ExerciseBehavior &behavior, const std::string &metric)
{
    const int64_t sets = behavior.numberOfSetsForProgress.value_or(0);
    const QString prefix = sets >= 2 ? QString::number(sets) + QStringLiteral("x") : QString();
    if (behavior.repRange) {
        const QString reps = behavior.maxRepRange ? QString::number(*behavior.maxRepRange)
                                                  : QString::fromStdString(*behavior.repRange);
        return prefix + reps + QStringLiteral(" ") + QString::fromStdString(behavior.repRangeMetric.value_or("Reps"));
    }
    if (behavior.goal)
        return prefix + QString::number(*behavior.goal) + QStringLiteral(" ") +
               (behavior.hasSetSpecificRepRange() ? QString::fromStdString(metric) : QStringLiteral("Sec."));
    return {};
}

EvolutionCategoryJourneyViewModel::EvolutionCategoryJourneyViewModel(QObject *parent)
    : QObject(parent), m_source(&ExerciseStatusState::source())
{
}

EvolutionCategoryJourneyViewModel::~EvolutionCategoryJourneyViewModel() = default;

void EvolutionCategoryJourneyViewModel::setSchedule(const ScheduleRecord &schedule)
{
    if (schedule == m_schedule)
        return;
    m_schedule = schedule;
    rebuild();
}

void EvolutionCategoryJourneyViewModel::setCategory(const QVariantMap &category)
{
    m_category = category;
    rebuild();
}

QString EvolutionCategoryJourneyViewModel::title() const
{
    return m_category.value("name").toString() + QStringLiteral(" ") + currentTree().program()->journey();
}

void EvolutionCategoryJourneyViewModel::rebuild()
{
    ++m_generation;
    m_rows.clear();
    // Read through JSON: a list that QML sets inside the map arrives as a script value.
    const Json category = jsonOfVariant(m_category);
    QStringList abilities;
    if (category.is_object() && category.contains("abilities") && category["abilities"].is_array())
        for (const auto &ability : category["abilities"])
            if (ability.is_string())
                abilities.append(QString::fromStdString(ability.get<std::string>()));
    if (m_schedule.isValid() && m_schedule.schedule()->currentExercises) {
        const SequentialSchedule &schedule = *m_schedule.schedule();
        for (const auto &[key, exercise] : *schedule.currentExercises) {
            if (!exercise.get() || !exercise->mainAbility ||
                !abilities.contains(QString::fromStdString(*exercise->mainAbility)) ||
                !isInCurrentPhase(schedule, *exercise))
                continue;
            // A copy: the card selects the stored progression on it without changing the program it shows.
            m_rows.push_back({.exercise = exercise, .hasStatus = false});
        }
    }
    emit changed();

    const auto uid = ContentLinks::current().services().signedInUid
                         ? ContentLinks::current().services().signedInUid()
                         : std::nullopt;
    if (!uid || !m_source)
        return;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        QPointer<EvolutionCategoryJourneyViewModel> self(this);
        const int generation = m_generation;
        m_source->getExerciseStatusForExercise(
            *m_rows[i].exercise, *uid,
            [self, generation, i](std::optional<ExerciseStatus> status, std::exception_ptr error) {
                if (!self || self->m_generation != generation || error || !status)
                    return;
                applyBaseExerciseStatus(*status, *self->m_rows[i].exercise);
                self->m_rows[i].hasStatus = true;
                emit self->changed();
            });
    }
}

QVariantMap EvolutionCategoryJourneyViewModel::rowMap(const Row &row) const
{
    BaseExerciseRoutine &exercise = *row.exercise;
    const std::vector<std::string> ids = progressionIdsOf(exercise);
    const Progression *selected = exercise.getSelectedProgression();
    const EvolutionRowProgress progress = EvolutionRowProgress::of(
        ids, selected ? std::optional<std::string>(selected->id) : std::nullopt,
        evolutionProgressOf(*m_schedule.schedule(), exercise));
    const Progression *shown =
        selected ? selected
                 : (progress.shownProgressionId ? progressionWithId(exercise, *progress.shownProgressionId) : nullptr);

    QString title = evolutionTitlePercent(progress.progress) +
                    QString::fromStdString(shown ? shown->localizedName() : exercise.localizedName());
    if (row.hasStatus) {
        const ExerciseBehavior behavior = shown && shown->behavior ? *shown->behavior : exercise.getBehavior();
        const QString goal = evolutionGoalText(behavior, shown ? shown->getMetric() : exercise.getMetric());
        if (!goal.isEmpty())
            title += QStringLiteral(" (") + goal + QStringLiteral(")");
    }
    QString mastery;
    if (row.hasStatus && shown && !ids.empty()) {
        mastery = currentTree().program()->masteryProgress(
            QString::fromStdString(exercise.localizedName()),
            evolutionMasteryPercent(ids, shown->id, progress.progress));
        if (const std::optional<std::string> goal = masteryGoalDescription(exercise))
            mastery += QStringLiteral(" (") + QString::fromStdString(*goal) + QStringLiteral(")");
    }
    return {{"title", title},
            {"thumbnail", QString::fromStdString(exercise.thumbnailAnimation().value_or(""))},
            {"hasStatus", row.hasStatus},
            {"barValue", clampedToOne(progress.progress)},
            {"masteryLabel", mastery}};
}

QVariantList EvolutionCategoryJourneyViewModel::rows() const
{
    QVariantList rows;
    for (const auto &row : m_rows)
        rows.append(rowMap(row));
    return rows;
}

void EvolutionCategoryJourneyViewModel::openTree() const
{
    if (!m_schedule.isValid())
        return;
    const Json category = jsonOfVariant(m_category);
    ContentLinks::current().openEvolutionTree(EvolutionCategory::fromJson(category.is_object() ? category : Json::object()),
                                              m_schedule.schedule(),
                                              m_evolutionHandler ? m_evolutionHandler->execute() : EvolutionHandler::Execute());
}

} // namespace movara
