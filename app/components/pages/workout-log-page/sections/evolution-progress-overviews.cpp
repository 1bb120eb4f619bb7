#include "components/pages/workout-log-page/sections/evolution-progress-overviews.h"

#include "blocs/evolution-progress-delta.state.h"
#include "blocs/schedule.state.h"
#include "components/pages/workout-log-page/sections/workout-log-sections.h"
#include "components/shared/exercises/fulfilled-exercise-evolutions-list-new.component.h"
#include "i18n/translations.generated.h"
#include "utils/handle-exercise-evolutions.h"
#include "utils/when-done.h"

#include <algorithm>

namespace movara {

EvolutionAdvanceRowLook EvolutionAdvanceRowLook::of(const EvolutionExerciseAdvance &advance)
{
    EvolutionAdvanceRowLook look;
    look.title = QString::fromStdString(evolutionAdvanceTitle(advance));
    look.badge = QString::fromStdString(evolutionDeltaBadgeText(advance.delta));
    look.progress = evolutionProgressBarValue(advance);
    if (const std::optional<std::string> mastery = evolutionMasteryLabel(advance))
        look.masteryLabel = QString::fromStdString(*mastery);
    if (const std::optional<std::string> preview = advance.exercise->thumbnailAnimation())
        look.previewUrl = QUrl(QString::fromStdString(*preview));
    return look;
}

EvolutionProgressDeltaOverviewModel::EvolutionProgressDeltaOverviewModel(QObject *parent) : QObject(parent) {}

void EvolutionProgressDeltaOverviewModel::setWorkout(const std::optional<Workout> &workout)
{
    // One workout's section computes once; only another workout starts over.
    if (!workout || m_workoutId == workout->id)
        return;
    m_workoutId = workout->id;
    m_advances.reset();
    emit changed();
    const EvolutionProgressDeltaState *snapshots = EvolutionProgressDeltaState::Instance::find();
    // Without the snapshot taken as the workout finished there is nothing to compare with: every progress
    // would count as the workout's own.
    if (workout->programId && snapshots && snapshots->hasSnapshot(workout->id))
        compute(workout->id, *workout->programId);
}

void EvolutionProgressDeltaOverviewModel::setWorkoutJson(const QVariant &workoutJson)
{
    if (workoutJson == m_workoutJson && !workoutJson.isNull())
        return;
    m_workoutJson = workoutJson;
    emit workoutJsonChanged();
    setWorkout(workoutFromVariant(workoutJson));
}

void EvolutionProgressDeltaOverviewModel::setPreviewJson(const QVariant &scheduleJson, const QVariant &progressBefore)
{
    EvolutionProgressDeltaState snapshots;
    EvolutionProgressDeltaState::ProgressMap before;
    // Kept in a local: a range over items() of a temporary would outlive the value it walks.
    const Json progress = jsonFromVariant(progressBefore);
    for (const auto &[key, value] : progress.items())
        before.emplace_back(key, ExerciseEvolutionProgress::fromJson(value));
    snapshots.storeSnapshot("preview", before, std::nullopt);
    m_workoutId = "preview";
    m_advances = collectEvolutionProgressAdvances(*SequentialSchedule::fromJson(jsonFromVariant(scheduleJson)), "preview",
                                                  snapshots);
    emit changed();
}

void EvolutionProgressDeltaOverviewModel::compute(const std::string &workoutId, const std::string &programId)
{
    ScheduleStatusState *schedules = ScheduleStatusState::Instance::find();
    if (!schedules)
        return;
    if (const SchedulePtr cached = schedules->getScheduleStatusSync(programId)) {
        store(*cached, workoutId);
        return;
    }
    whenDone(
        this, schedules->getScheduleStatus(programId),
        [this, workoutId](const SchedulePtr &schedule) {
            if (schedule && m_workoutId == workoutId)
                store(*schedule, workoutId);
        },
        [](const std::exception &) {});
}

void EvolutionProgressDeltaOverviewModel::store(const SequentialSchedule &schedule, const std::string &workoutId)
{
    const EvolutionProgressDeltaState *snapshots = EvolutionProgressDeltaState::Instance::find();
    if (!snapshots)
        return;
    m_advances = collectEvolutionProgressAdvances(schedule, workoutId, *snapshots);
    emit changed();
}

QVariantList EvolutionProgressDeltaOverviewModel::categories() const
{
    QVariantList categories;
    if (!m_advances)
        return categories;
    for (const EvolutionCategoryAdvance &advance : *m_advances) {
        EvolutionCategoryLook look;
        look.heading = currentTree().app()->workoutLogPage()->categoryProgress(QString::fromStdString(advance.categoryName));
        for (const EvolutionExerciseAdvance &exercise : advance.exercises)
            look.rows.append(QVariant::fromValue(EvolutionAdvanceRowLook::of(exercise)));
        categories.append(QVariant::fromValue(look));
    }
    return categories;
}

std::vector<ExerciseEvolutionNew> newlyFulfilledEvolutions(const Schedule &schedule, const std::string &workoutId,
                                                           const EvolutionProgressDeltaState &snapshots)
{
    const std::vector<std::string> notBefore = evolutionIdsNotFulfilledBefore(schedule, workoutId, snapshots);
    std::vector<ExerciseEvolutionNew> result;
    for (ExerciseEvolutionNew &evolution : getFulfilledExerciseEvolutionNew(schedule))
        if (evolution.id && std::find(notBefore.begin(), notBefore.end(), *evolution.id) != notBefore.end())
            result.push_back(std::move(evolution));
    return result;
}

namespace {

NewlyFulfilledEvolutionsOverviewModel::ExecuteEvolution installedExecuteEvolution;

} // namespace

NewlyFulfilledEvolutionsOverviewModel::NewlyFulfilledEvolutionsOverviewModel(QObject *parent)
    : QObject(parent), m_list(new FulfilledExerciseEvolutionsListNewModel(this))
{
    m_list->setExecute([this](const std::string &evolutionId) {
        const SchedulePtr schedule = m_list->schedule();
        return installedExecuteEvolution && schedule ? installedExecuteEvolution(schedule, evolutionId)
                                                     : QtFuture::makeReadyFuture(false);
    });
}

NewlyFulfilledEvolutionsOverviewModel::~NewlyFulfilledEvolutionsOverviewModel()
{
    disconnect(m_scheduleConnection);
}

void NewlyFulfilledEvolutionsOverviewModel::installExecuteEvolution(ExecuteEvolution execute)
{
    installedExecuteEvolution = std::move(execute);
}

void NewlyFulfilledEvolutionsOverviewModel::setWorkout(const std::optional<Workout> &workout)
{
    disconnect(m_scheduleConnection);
    m_workoutId = workout ? std::optional(workout->id) : std::nullopt;
    m_programId = workout ? workout->programId : std::nullopt;
    const EvolutionProgressDeltaState *snapshots = EvolutionProgressDeltaState::Instance::find();
    ScheduleStatusState *schedules = ScheduleStatusState::Instance::find();
    if (m_programId && snapshots && snapshots->hasSnapshot(*m_workoutId) && schedules)
        m_scheduleConnection = connect(schedules, &ScheduleStatusState::schedulesChanged, this,
                                       &NewlyFulfilledEvolutionsOverviewModel::rebuild);
    rebuild();
}

void NewlyFulfilledEvolutionsOverviewModel::setWorkoutJson(const QVariant &workoutJson)
{
    if (workoutJson == m_workoutJson && !workoutJson.isNull())
        return;
    m_workoutJson = workoutJson;
    emit workoutJsonChanged();
    setWorkout(workoutFromVariant(workoutJson));
}

void NewlyFulfilledEvolutionsOverviewModel::rebuild()
{
    std::vector<std::string> ids;
    SchedulePtr schedule;
    const EvolutionProgressDeltaState *snapshots = EvolutionProgressDeltaState::Instance::find();
    ScheduleStatusState *schedules = ScheduleStatusState::Instance::find();
    if (m_programId && snapshots && snapshots->hasSnapshot(*m_workoutId) && schedules)
        schedule = schedules->getScheduleStatusSync(*m_programId);
    if (schedule)
        for (const ExerciseEvolutionNew &evolution : newlyFulfilledEvolutions(*schedule, *m_workoutId, *snapshots))
            ids.push_back(*evolution.id);
    m_list->setIdFilter(ids);
    m_list->setSchedule(schedule);
    if (ids == m_evolutionIds)
        return;
    m_evolutionIds = std::move(ids);
    emit changed();
}

} // namespace movara
