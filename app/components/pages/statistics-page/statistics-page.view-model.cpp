#include "components/pages/statistics-page/statistics-page.view-model.h"

#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <algorithm>

namespace movara::statistics {

StatisticsPageViewModel::StatisticsPageViewModel(std::shared_ptr<ExerciseEntriesState> state, Services services,
                                                 QObject *parent)
    : QObject(parent), m_state(std::move(state)), m_services(std::move(services)),
      m_loggedExercises(new LoggedExercisesSectionViewModel(m_state, m_services.loggedExercises, this)),
      m_recordings(new ExerciseRecordingLibraryPreviewViewModel(m_state, m_services.recordings, this)),
      m_timeline(new UnifiedActivityTimelineViewModel(m_state, m_services.timeline, this)),
      m_heatMap(new MuscleGroupHeatMapViewModel(m_state, m_services.loggedExercises.presets,
                                                m_services.loggedExercises.openStatistics, this)),
      m_recentRecords(new RecentNewPersonalRecordOverviewModel(m_state, m_services.recentRecords, this)),
      m_journeys(new EvolutionJourneyPreviewsModel(m_services.personalProgram, this))
{
    // The texts are read anew in the language just chosen.
    connect(&LocaleSettings::instance(), &LocaleSettings::currentTreeChanged, this, &StatisticsPageViewModel::changed);
    m_heatMap->setFemale(isFemale());
    connect(m_state.get(), &ExerciseEntriesState::changed, this, &StatisticsPageViewModel::rebuildSections);
    // The signed-in user's document changing may change the figures' body.
    connect(this, &StatisticsPageViewModel::changed, this, [this] { m_heatMap->setFemale(isFemale()); });
}

void StatisticsPageViewModel::rebuildSections()
{
    m_loggedExercises->rebuild();
    m_heatMap->rebuild();
    m_recentRecords->rebuild();
    m_journeys->rebuild();
    emit changed();
}

StatisticsPageViewModel::~StatisticsPageViewModel() = default;

QString StatisticsPageViewModel::title() const
{
    return Texts::instance().statistics()->title();
}

bool StatisticsPageViewModel::isLoading() const
{
    return m_state->isLoading();
}

bool StatisticsPageViewModel::hasLoaded() const
{
    return m_state->entries().has_value() || m_state->isLoadingFlag() == false;
}

bool StatisticsPageViewModel::hasError() const
{
    return !m_state->isLoading() && !m_state->loadError().isEmpty();
}

QString StatisticsPageViewModel::errorText() const
{
    return hasError() ? m_state->loadError() : QString();
}

QString StatisticsPageViewModel::retryText() const
{
    return Texts::instance().app()->general()->retry();
}

bool StatisticsPageViewModel::isFemale() const
{
    return m_services.isFemale && m_services.isFemale();
}

void StatisticsPageViewModel::setLoadingMore(bool loading, QString error)
{
    if (loading == m_isLoadingMore && error == m_loadMoreError)
        return;
    m_isLoadingMore = loading;
    m_loadMoreError = std::move(error);
    emit loadingMoreChanged();
}

void StatisticsPageViewModel::scrolled(double maxExtent, double offset)
{
    const double remaining = std::max(0.0, maxExtent - offset);
    if (remaining >= kLoadMoreDistance || m_isLoadingMore)
        return;
    const std::optional<std::string> uid = m_services.signedInUid ? m_services.signedInUid() : std::nullopt;
    if (!uid || m_reachedEnd || !m_services.loadRecentWorkouts)
        return;
    setLoadingMore(true, {});
    whenDone(
        this, failedOnThrow([&] { return m_services.loadRecentWorkouts(*uid); }),
        [this](bool reachedEnd) {
            m_reachedEnd = reachedEnd;
            setLoadingMore(false, {});
        },
        // A failed page must not stop the paging for good: the next scroll tries again.
        [this](const std::exception &error) {
            log().severe("Error loading older workouts on the statistics page: " + std::string(error.what()));
            setLoadingMore(false, QString::fromUtf8(error.what()));
        });
}

void StatisticsPageViewModel::tabReturned()
{
    // The records and the program may have changed on other tabs.
    m_recentRecords->rebuild();
    m_journeys->rebuild();
    if (!m_state->isLoading())
        leaveRunning(this, m_state->fetchEntries(true), "Fetching the statistics entries");
}

void StatisticsPageViewModel::retry()
{
    if (!m_state->isLoading())
        leaveRunning(this, m_state->fetchEntries(), "Fetching the statistics entries");
}

} // namespace movara::statistics
