#include "components/pages/workout-log-page/sections/new-personal-record-overview.component.h"

#include "blocs/exercise-status.state.h"
#include "components/pages/workout-log-page/sections/workout-log-sections.h"
#include "components/shared/personal-records/pr-achievement-card.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/workout.model.h"
#include "utils/personal-records-switch.h"

#include <algorithm>
#include <set>

namespace movara {

namespace {

constexpr size_t kNewRecordsPerPreset = 2;

} // namespace

std::vector<PrAchievement> collectNewPersonalRecords(Workout &workout, const PresetStatusGroups &statuses)
{
    std::vector<std::vector<PrAchievement>> groups;
    std::set<std::string> seen;
    for (BaseExerciseWorkout *exercise : workout.getCurrentBaseExercises()) {
        if (exercise->isWarmup.value_or(false) || !exercise->presetId || !seen.insert(*exercise->presetId).second)
            continue;
        const auto status = statuses.find(*exercise->presetId);
        if (status == statuses.end() || !status->second.personalRecords)
            continue;
        // The cards keep the exercise beyond this walk: they get a copy of their own.
        const auto copy = std::make_shared<const BaseExerciseWorkout>(*exercise);
        std::vector<PrAchievement> achievements;
        collectAchievementsFromPrs(std::shared_ptr<const ExercisePreset>(copy, copy.get()),
                                   *status->second.personalRecords, achievements, workout.id);
        if (achievements.empty())
            continue;
        std::stable_sort(achievements.begin(), achievements.end(),
                         [](const PrAchievement &a, const PrAchievement &b) { return a.priority() > b.priority(); });
        if (achievements.size() > kNewRecordsPerPreset)
            achievements.erase(achievements.begin() + kNewRecordsPerPreset, achievements.end());
        groups.push_back(std::move(achievements));
    }
    std::stable_sort(groups.begin(), groups.end(), [](const auto &a, const auto &b) {
        return a.front().priority() > b.front().priority();
    });
    std::vector<PrAchievement> out;
    for (std::vector<PrAchievement> &group : groups)
        for (PrAchievement &achievement : group)
            out.push_back(std::move(achievement));
    return out;
}

NewPersonalRecordOverviewModel::NewPersonalRecordOverviewModel(QObject *parent) : QObject(parent) {}

void NewPersonalRecordOverviewModel::setWorkout(const std::optional<Workout> &workout)
{
    m_achievements.clear();
    if (workout && kPersonalRecordsShown) {
        Workout copy = *workout;
        m_achievements = collectNewPersonalRecords(copy, ExerciseStatusState::instance().presetStatuses());
    }
    emit changed();
}

void NewPersonalRecordOverviewModel::setWorkoutJson(const QVariant &workoutJson)
{
    if (workoutJson == m_workoutJson && !workoutJson.isNull())
        return;
    m_workoutJson = workoutJson;
    emit workoutJsonChanged();
    setWorkout(workoutFromVariant(workoutJson));
}

void NewPersonalRecordOverviewModel::setPreviewJson(const QVariant &workoutJson, const QVariantMap &recordsByPreset)
{
    m_achievements.clear();
    std::optional<Workout> workout = workoutFromVariant(workoutJson);
    if (workout) {
        PresetStatusGroups statuses;
        for (auto it = recordsByPreset.begin(); it != recordsByPreset.end(); ++it) {
            PresetStatusGroup group(it.key().toStdString());
            group.personalRecords = PersonalRecords::fromJson(jsonFromVariant(it.value()));
            statuses.emplace(it.key().toStdString(), std::move(group));
        }
        m_achievements = collectNewPersonalRecords(*workout, statuses);
    }
    emit changed();
}

QString NewPersonalRecordOverviewModel::title() const
{
    return currentTree().statistics()->personalRecords()->newRecord(static_cast<double>(m_achievements.size()));
}

QVariantList NewPersonalRecordOverviewModel::achievements() const
{
    return PrAchievements::looks(m_achievements);
}

} // namespace movara
