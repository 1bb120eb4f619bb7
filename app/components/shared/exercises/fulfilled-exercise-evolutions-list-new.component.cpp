#include "components/shared/exercises/fulfilled-exercise-evolutions-list-new.component.h"

#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "utils/handle-exercise-evolutions.h"

#include <algorithm>

namespace movara {

namespace {

bool contains(const std::vector<std::string> &ids, const std::string &id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

FulfilledEvolutionActionLook actionLook(const QString &label, const ExercisePreset &exercise)
{
    return {label, QString::fromStdString(exercise.localizedName()),
            QString::fromStdString(exercise.thumbnailAnimation().value_or(""))};
}

} // namespace

QVariantList FulfilledEvolutionLook::actionList() const
{
    return evolutionLooks(actions);
}

std::vector<ExerciseEvolutionNew> listedFulfilledEvolutions(const Schedule &schedule,
                                                            const std::optional<std::vector<std::string>> &idFilter)
{
    std::vector<ExerciseEvolutionNew> listed;
    if (!schedule.evolutions)
        return listed;
    const std::vector<std::string> applied = schedule.appliedExerciseEvolutionIds.value_or(std::vector<std::string>{});
    for (const ExerciseEvolutionNew &evolution : *schedule.evolutions) {
        if (!evolution.id || contains(applied, *evolution.id) || (idFilter && !contains(*idFilter, *evolution.id)))
            continue;
        if (checkEvolutionConditions(schedule, evolution))
            listed.push_back(evolution);
    }
    return listed;
}

FulfilledEvolutionLook fulfilledEvolutionLook(const ExerciseEvolutionNew &evolution, const Schedule &schedule)
{
    auto *routine = Texts::instance().routine();
    FulfilledEvolutionLook look;
    look.evolutionId = QString::fromStdString(evolution.id.value_or(""));
    look.reason = routine->becauseYouCanDo(QString::fromStdString(evolution.whenConditionExplanation())) + QLatin1Char(':');
    for (const ExerciseEvolutionActionNew &action : evolution.actions.value_or(std::vector<ExerciseEvolutionActionNew>{})) {
        // A replacement shows only what it adds.
        if (action.add) {
            look.actions.push_back(actionLook(routine->adding(), *action.add));
        } else if (action.removeId && schedule.currentExercises) {
            const auto &current = *schedule.currentExercises;
            const auto found = std::find_if(current.begin(), current.end(),
                                            [&action](const auto &entry) { return entry.first == *action.removeId; });
            if (found != current.end() && found->second)
                look.actions.push_back(actionLook(routine->removing(), *found->second));
        }
    }
    return look;
}

FulfilledExerciseEvolutionsListNewModel::FulfilledExerciseEvolutionsListNewModel(QObject *parent) : QObject(parent)
{
    // The list and its labels are made anew in the language just chosen.
    connect(&LocaleSettings::instance(), &LocaleSettings::currentTreeChanged, this, &FulfilledExerciseEvolutionsListNewModel::refresh);
}

void FulfilledExerciseEvolutionsListNewModel::setSchedule(SchedulePtr schedule)
{
    m_schedule = std::move(schedule);
    refresh();
}

void FulfilledExerciseEvolutionsListNewModel::setIdFilter(std::optional<std::vector<std::string>> ids)
{
    m_idFilter = std::move(ids);
    refresh();
}

void FulfilledExerciseEvolutionsListNewModel::refresh()
{
    std::vector<FulfilledEvolutionLook> looks;
    if (m_schedule)
        for (const ExerciseEvolutionNew &evolution : listedFulfilledEvolutions(*m_schedule, m_idFilter))
            looks.push_back(fulfilledEvolutionLook(evolution, *m_schedule));
    m_looks = std::move(looks);
    emit changed();
}

QVariantList FulfilledExerciseEvolutionsListNewModel::evolutionList() const
{
    return evolutionLooks(m_looks);
}

QString FulfilledExerciseEvolutionsListNewModel::title() const
{
    return Texts::instance().routine()->availableProgramUpdates();
}

QString FulfilledExerciseEvolutionsListNewModel::showDetailsLabel() const
{
    return Texts::instance().routine()->showDetails();
}

QString FulfilledExerciseEvolutionsListNewModel::progressLabel() const
{
    return Texts::instance().routine()->progress();
}

void FulfilledExerciseEvolutionsListNewModel::showDetails(const QString &evolutionId)
{
    IExerciseEvolutionPages *pages = m_pages ? m_pages : ExerciseEvolutionsViewModel::installedPages();
    if (!pages || !m_schedule || !m_schedule->evolutions || !m_execute)
        return;
    const std::string id = evolutionId.toStdString();
    const auto &evolutions = *m_schedule->evolutions;
    const auto evolution = std::find_if(evolutions.begin(), evolutions.end(),
                                        [&id](const ExerciseEvolutionNew &e) { return e.id == id; });
    if (evolution == evolutions.end())
        return;
    // The preview closes itself once the host's action answers that the evolution was applied.
    pages->openExerciseEvolutionPreviewPageNew(
        *evolution, [execute = m_execute](const std::string &evolutionId, bool) { return execute(evolutionId); },
        m_schedule);
}

void FulfilledExerciseEvolutionsListNewModel::progress(const QString &evolutionId)
{
    if (m_execute)
        m_execute(evolutionId.toStdString());
}

} // namespace movara
