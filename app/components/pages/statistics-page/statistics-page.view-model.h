#pragma once

#include "components/pages/statistics-page/evolution-journey-previews.view-model.h"
#include "components/pages/statistics-page/exercise-recording-library-preview.view-model.h"
#include "components/pages/statistics-page/logged-exercises-section.view-model.h"
#include "components/pages/statistics-page/muscle-group-heat-map.view-model.h"
#include "components/pages/statistics-page/recent-new-personal-record-overview.view-model.h"
#include "components/pages/statistics-page/unified-activity-timeline.view-model.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace movara::statistics {

/// The statistics tab: the overview, the journeys, the recordings and the timeline of the signed-in user in
/// one scrolling column over the process-wide statistics state. Near the end of the column it loads older
/// workouts of the shared history; coming back to the tab it loads the entries again behind the shown ones.
class StatisticsPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The statistics route makes it.")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    /// The sections are drawn as placeholders.
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    /// A load of the entries has ended, so the sections have what to show; it stays true while they load again.
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QString retryText READ retryText NOTIFY changed)
    Q_PROPERTY(bool isFemale READ isFemale NOTIFY changed)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY loadingMoreChanged)
    Q_PROPERTY(QString loadMoreError READ loadMoreError NOTIFY loadingMoreChanged)
    Q_PROPERTY(bool personalRecordsShown READ personalRecordsShown CONSTANT)
    Q_PROPERTY(movara::statistics::LoggedExercisesSectionViewModel *loggedExercises READ loggedExercises CONSTANT)
    Q_PROPERTY(movara::statistics::ExerciseRecordingLibraryPreviewViewModel *recordings READ recordings CONSTANT)
    Q_PROPERTY(movara::statistics::UnifiedActivityTimelineViewModel *timeline READ timeline CONSTANT)
    Q_PROPERTY(movara::statistics::MuscleGroupHeatMapViewModel *heatMap READ heatMap CONSTANT)
    Q_PROPERTY(movara::statistics::RecentNewPersonalRecordOverviewModel *recentRecords READ recentRecords CONSTANT)
    Q_PROPERTY(movara::statistics::EvolutionJourneyPreviewsModel *journeys READ journeys CONSTANT)
public:
    /// From this many pixels before the end of the column the next older workouts load.
    static constexpr double kLoadMoreDistance = 100;
    /// From this width the overview puts the heat map beside the lists.
    static constexpr double kSideBySideWidth = 992;

    struct Services {
        std::function<std::optional<std::string>()> signedInUid;
        /// The signed-in user has a gender other than 0.
        std::function<bool()> isFemale;
        /// The next older workouts of the shared history; true when none came.
        std::function<QFuture<bool>(const std::string &uid)> loadRecentWorkouts;
        bool personalRecordsShown = true;
        /// The presets and the way to a preset's statistics serve the heat map's sheet as well.
        LoggedExercisesSectionViewModel::Services loggedExercises;
        RecentNewPersonalRecordOverviewModel::Services recentRecords;
        EvolutionJourneyPreviewsModel::PersonalProgram personalProgram;
        ExerciseRecordingLibraryPreviewViewModel::Services recordings;
        UnifiedActivityTimelineViewModel::Services timeline;
    };

    StatisticsPageViewModel(std::shared_ptr<ExerciseEntriesState> state, Services services, QObject *parent = nullptr);
    ~StatisticsPageViewModel() override;

    QString title() const;
    bool isLoading() const;
    bool hasLoaded() const;
    bool hasError() const;
    QString errorText() const;
    QString retryText() const;
    bool isFemale() const;
    bool isLoadingMore() const { return m_isLoadingMore; }
    QString loadMoreError() const { return m_loadMoreError; }
    bool personalRecordsShown() const { return m_services.personalRecordsShown; }
    LoggedExercisesSectionViewModel *loggedExercises() const { return m_loggedExercises; }
    ExerciseRecordingLibraryPreviewViewModel *recordings() const { return m_recordings; }
    UnifiedActivityTimelineViewModel *timeline() const { return m_timeline; }
    MuscleGroupHeatMapViewModel *heatMap() const { return m_heatMap; }
    RecentNewPersonalRecordOverviewModel *recentRecords() const { return m_recentRecords; }
    EvolutionJourneyPreviewsModel *journeys() const { return m_journeys; }
    ExerciseEntriesState &state() const { return *m_state; }

    Q_INVOKABLE static bool sideBySide(double overviewWidth) { return overviewWidth >= kSideBySideWidth; }

    /// The column scrolled: within 100 pixels of its end one page of older workouts loads, once at a time.
    Q_INVOKABLE void scrolled(double maxExtent, double offset);
    /// The tab came back into view: the entries load again, without the placeholders.
    Q_INVOKABLE void tabReturned();
    /// Loads the entries again after a failed load.
    Q_INVOKABLE void retry();

signals:
    void changed();
    void loadingMoreChanged();

private:
    void setLoadingMore(bool loading, QString error);
    /// Every section reads the state again, as the page rebuilds.
    void rebuildSections();

    std::shared_ptr<ExerciseEntriesState> m_state;
    Services m_services;
    LoggedExercisesSectionViewModel *m_loggedExercises;
    ExerciseRecordingLibraryPreviewViewModel *m_recordings;
    UnifiedActivityTimelineViewModel *m_timeline;
    MuscleGroupHeatMapViewModel *m_heatMap;
    RecentNewPersonalRecordOverviewModel *m_recentRecords;
    EvolutionJourneyPreviewsModel *m_journeys;
    bool m_isLoadingMore = false;
    bool m_reachedEnd = false;
    QString m_loadMoreError;
};

} // namespace movara::statistics
