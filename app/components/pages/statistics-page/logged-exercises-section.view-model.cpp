#include "components/pages/statistics-page/logged-exercises-section.view-model.h"

#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "utils/when-done.h"

#include <algorithm>

namespace movara::statistics {

LoggedExercisesSectionViewModel::LoggedExercisesSectionViewModel(std::shared_ptr<ExerciseEntriesState> state,
                                                                 Services services, QObject *parent)
    : QObject(parent), m_state(std::move(state)), m_services(std::move(services)),
      m_rows(new PresetStatisticsRows(m_services.presets, m_services.openStatistics, this))
{
    // The texts are read anew in the language just chosen.
    connect(&LocaleSettings::instance(), &LocaleSettings::currentTreeChanged, this, &LoggedExercisesSectionViewModel::changed);
    rebuild();
}

std::vector<PresetStatisticsRows::Input> LoggedExercisesSectionViewModel::rankedRows(const ExerciseEntriesState &state,
                                                                                     const OrderedCounts &by,
                                                                                     std::size_t limit)
{
    std::vector<std::pair<std::string, int64_t>> ranked = by.pairs();
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    if (ranked.size() > limit)
        ranked.resize(limit);
    std::vector<std::string> ids;
    ids.reserve(ranked.size());
    for (const auto &[presetId, count] : ranked)
        ids.push_back(presetId);
    return PresetStatisticsRows::inputsFor(state, ids);
}

void LoggedExercisesSectionViewModel::rebuild()
{
    m_total = m_state->presetEntryCounts().size();
    m_rows->setRows(rankedRows(*m_state, m_state->presetEntryCounts(), kShown), *m_state);
    emit changed();
}

QString LoggedExercisesSectionViewModel::headerText() const
{
    const QString text = Texts::instance().statistics()->loggedExercises()->mostFrequentlyLogged();
    const QString frame = m_state->selectedTimeFrameText();
    return frame.isEmpty() ? text : text + u' ' + frame;
}

QString LoggedExercisesSectionViewModel::moreText() const
{
    const std::size_t shown = std::size_t(m_rows->count());
    if (m_total <= shown)
        return {};
    return Texts::instance().statistics()->loggedExercises()->moreExercisesLogged(double(m_total - shown));
}

QString LoggedExercisesSectionViewModel::viewAllText() const
{
    return Texts::instance().statistics()->loggedExercises()->viewAll(int(m_total));
}

QString LoggedExercisesSectionViewModel::cardioText() const
{
    const ExerciseEntriesState::CardioTotals &cardio = m_state->cardioTotals();
    if (cardio.workouts == 0)
        return {};
    const QString text = Texts::instance().coaching()->cardioStatistics()->cardioWorkouts(
        double(cardio.workouts), QString::number(cardio.distanceKm, 'f', 2));
    const QString frame = m_state->selectedTimeFrameText();
    return frame.isEmpty() ? text : text + u' ' + frame;
}

void LoggedExercisesSectionViewModel::search()
{
    if (!m_services.pickPreset || !m_services.openStatistics)
        return;
    whenDone(
        this, m_services.pickPreset(Texts::instance().statistics()->loggedExercises()->selectExerciseTitle()),
        [this](const std::optional<ExercisePreset> &picked) {
            if (!picked)
                return;
            // A variant's statistics are kept under its parent exercise, which the page then loads itself.
            const std::string id = picked->parentPresetId.value_or(picked->presetId.value_or(picked->id));
            std::shared_ptr<const ExercisePreset> preset;
            if (!picked->parentPresetId)
                preset = std::make_shared<const ExercisePreset>(*picked);
            m_services.openStatistics(id, std::move(preset), m_state->uid());
        },
        [](const std::exception &) {});
}

void LoggedExercisesSectionViewModel::viewAll()
{
    if (m_services.openAll)
        m_services.openAll();
}

} // namespace movara::statistics
