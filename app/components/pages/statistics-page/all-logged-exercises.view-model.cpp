#include "components/pages/statistics-page/all-logged-exercises.view-model.h"

#include "components/pages/statistics-page/logged-exercises-section.view-model.h"
#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"

#include <limits>

namespace movara::statistics {

AllLoggedExercisesViewModel::AllLoggedExercisesViewModel(std::shared_ptr<ExerciseEntriesState> state, PresetCache *presets,
                                                         PresetStatisticsRows::OpenStatistics openStatistics,
                                                         QObject *parent)
    : QObject(parent), m_state(std::move(state)), m_rows(new PresetStatisticsRows(presets, std::move(openStatistics), this))
{
    // The texts are read anew in the language just chosen.
    connect(&LocaleSettings::instance(), &LocaleSettings::currentTreeChanged, this, &AllLoggedExercisesViewModel::changed);
    connect(m_state.get(), &ExerciseEntriesState::changed, this, &AllLoggedExercisesViewModel::rebuild);
    rebuild();
}

QString AllLoggedExercisesViewModel::title() const
{
    return Texts::instance().statistics()->allLoggedExercises()->title();
}

QString AllLoggedExercisesViewModel::summaryText() const
{
    const TranslationsStatisticsEn &texts = *Texts::instance().statistics();
    const double workouts = double(m_state->workoutCount().value_or(0));
    return texts.allLoggedExercises()->distinctExercisesLogged(double(m_state->presetSetCounts().size())) + u' ' +
           texts.generic()->withATotalOf() + u' ' +
           texts.muscleGroupHeatmap()->setsCompleted(double(m_state->totalSets().value_or(0))) + u' ' +
           texts.muscleGroupHeatmap()->over() + u' ' + QString::number(int64_t(workouts)) + u' ' +
           texts.workoutsCompleted(workouts);
}

void AllLoggedExercisesViewModel::chooseTimeFrame(int index)
{
    if (index < 0)
        return;
    m_state->setSelectedTimeFrameIndex(index);
    rebuild();
}

void AllLoggedExercisesViewModel::rebuild()
{
    m_rows->setRows(LoggedExercisesSectionViewModel::rankedRows(*m_state, m_state->presetSetCounts(),
                                                                std::numeric_limits<std::size_t>::max()),
                    *m_state);
    emit changed();
}

} // namespace movara::statistics
