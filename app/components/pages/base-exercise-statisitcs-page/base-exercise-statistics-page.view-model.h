#pragma once

#include "components/pages/base-exercise-statisitcs-page/base-exercise-chart.model.h"
#include "components/pages/base-exercise-statisitcs-page/base-exercise-statistics.state.h"
#include "components/pages/base-exercise-statisitcs-page/exercise-entry-cards.list-model.h"
#include "components/pages/base-exercise-statisitcs-page/personal-record-overview.model.h"
#include "components/pages/base-exercise-statisitcs-page/progression-distribution.model.h"
#include "components/pages/statistics-page/exercise-recording-grid.view-model.h"
#include "components/shared/exercises/summary-items/exercise-summary-actions.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace movara::statistics {

/// The history of one exercise preset: the summary with its improvements, the filters, the progress chart
/// with the tapped set, the chart settings, the recordings, the distribution over progressions and every
/// logged entry, over a statistics state of its own.
class BaseExerciseStatisticsPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The exercise statistics route makes it.")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool hasPreset READ hasPreset NOTIFY changed)
    Q_PROPERTY(QString thumbnailUrl READ thumbnailUrl NOTIFY changed)
    Q_PROPERTY(QString thumbnailType READ thumbnailType NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QString retryText READ retryText CONSTANT)
    Q_PROPERTY(bool personalRecordsShown READ personalRecordsShown CONSTANT)
    Q_PROPERTY(QString summaryText READ summaryText NOTIFY changed)
    Q_PROPERTY(QStringList improvementTexts READ improvementTexts NOTIFY changed)
    Q_PROPERTY(bool showsProgressionButton READ showsProgressionButton NOTIFY changed)
    Q_PROPERTY(QString progressionButtonText READ progressionButtonText NOTIFY changed)
    /// {key, label, checked} per progression key.
    Q_PROPERTY(QVariantList progressionChoices READ progressionChoices NOTIFY changed)
    Q_PROPERTY(QStringList timeFrames READ timeFrames CONSTANT)
    Q_PROPERTY(int selectedTimeFrameIndex READ selectedTimeFrameIndex NOTIFY changed)
    Q_PROPERTY(movara::statistics::BaseExerciseChartModel *chart READ chart CONSTANT)
    Q_PROPERTY(QString primaryLegend READ primaryLegend NOTIFY changed)
    Q_PROPERTY(QString secondaryLegend READ secondaryLegend NOTIFY changed)
    /// The metrics the axis drop-downs offer, in their order, and the chosen ones' positions there.
    Q_PROPERTY(QStringList axisChoices READ axisChoices CONSTANT)
    Q_PROPERTY(int primaryAxisChoice READ primaryAxisChoice NOTIFY changed)
    Q_PROPERTY(int secondaryAxisChoice READ secondaryAxisChoice NOTIFY changed)
    Q_PROPERTY(QStringList filterChoices READ filterChoices CONSTANT)
    Q_PROPERTY(int filterChoice READ filterChoice NOTIFY changed)
    Q_PROPERTY(bool hasSelectedSet READ hasSelectedSet NOTIFY changed)
    /// The tapped set's card: its reps and weight, its 1RM, its side, its progression and its time.
    Q_PROPERTY(QVariantMap selectedSetCard READ selectedSetCard NOTIFY changed)
    Q_PROPERTY(int recordingCount READ recordingCount NOTIFY changed)
    /// The exercise's recorded sets: two rows of them on the page, every one under "View All".
    Q_PROPERTY(movara::statistics::ExerciseRecordingGridViewModel *recordingsPreview READ recordingsPreview CONSTANT)
    /// None until "View All" asks for it, so that the page does not make a picture of every recording at once.
    Q_PROPERTY(movara::statistics::ExerciseRecordingGridViewModel *allRecordings READ allRecordings NOTIFY changed)
    Q_PROPERTY(bool showsDistribution READ showsDistribution NOTIFY changed)
    Q_PROPERTY(movara::statistics::ProgressionDistributionModel *distribution READ distribution CONSTANT)
    Q_PROPERTY(movara::statistics::PersonalRecordOverviewModel *records READ records CONSTANT)
    /// The newest entries' cards, a page at a time: a long history makes its cards as they are scrolled to.
    Q_PROPERTY(movara::statistics::ExerciseEntryCards *entryCards READ entryCards CONSTANT)
    Q_PROPERTY(bool hasMoreEntries READ hasMoreEntries NOTIFY changed)
    /// Where an entry's logged sets lead: each set's note page.
    Q_PROPERTY(movara::ExerciseSummaryActions *summaryActions READ summaryActions CONSTANT)
public:
    static constexpr double kNarrowWidth = 768;

    struct Services {
        std::function<int64_t()> nowMs;
        bool personalRecordsShown = true;
        /// Opens the log of the workout the entry belongs to.
        std::function<void(const std::string &workoutThreadId)> openWorkoutLog;
        /// Opens the preset's own page with its tutor.
        std::function<void(const std::string &presetId)> openTutor;
        /// Where a logged set's note page opens, for whom.
        StackRouter *router = nullptr;
        std::function<std::optional<std::string>()> signedInUid;
        /// What the grids of the exercise's recorded sets need: files, the viewer, the set's page.
        ExerciseRecordingGridViewModel::Services recordingGrid;
    };

    BaseExerciseStatisticsPageViewModel(std::unique_ptr<BaseExerciseStatisticsState> state, Services services,
                                        QObject *parent = nullptr);
    ~BaseExerciseStatisticsPageViewModel() override;

    BaseExerciseStatisticsState &state() const { return *m_state; }

    QString title() const;
    bool hasPreset() const { return m_state->preset() != nullptr; }
    QString thumbnailUrl() const;
    QString thumbnailType() const;
    bool isLoading() const { return m_state->isLoading(); }
    QString errorText() const { return m_state->loadError(); }
    QString retryText() const;
    bool personalRecordsShown() const { return m_services.personalRecordsShown; }
    QString summaryText() const;
    QStringList improvementTexts() const;
    bool showsProgressionButton() const { return m_state->progressionIds().size() > 1; }
    QString progressionButtonText() const;
    QVariantList progressionChoices() const;
    QStringList timeFrames() const { return BaseExerciseStatisticsState::timeFrames(); }
    int selectedTimeFrameIndex() const { return m_state->selectedTimeFrameIndex(); }
    BaseExerciseChartModel *chart() const { return m_chart; }
    QString primaryLegend() const { return legendName(m_state->primaryAxisMetric()); }
    QString secondaryLegend() const { return legendName(m_state->secondaryAxisMetric()); }
    QStringList axisChoices() const;
    int primaryAxisChoice() const;
    int secondaryAxisChoice() const;
    QStringList filterChoices() const;
    int filterChoice() const { return int(m_state->selectedFilterOption()); }
    bool hasSelectedSet() const { return m_state->selectedSet().has_value(); }
    QVariantMap selectedSetCard() const;
    int recordingCount() const { return int(m_state->getExerciseRecordings().size()); }
    bool showsDistribution() const;
    ProgressionDistributionModel *distribution() const { return m_distribution; }
    PersonalRecordOverviewModel *records() const { return m_records; }
    ExerciseRecordingGridViewModel *recordingsPreview() const { return m_recordingsPreview; }
    ExerciseRecordingGridViewModel *allRecordings() const { return m_allRecordings; }
    /// Makes the grid of every recorded set of the exercise ("View All").
    Q_INVOKABLE void showAllRecordings();
    ExerciseEntryCards *entryCards() const { return m_entryCards; }
    bool hasMoreEntries() const;
    /// The cards made when the page opens: the entries lie below the records and the chart, where a window
    /// shows at most the first few; each later page of cards is made once the list is scrolled to its end.
    static constexpr int kFirstEntries = 3;
    static constexpr int kEntriesPage = 10;
    ExerciseSummaryActions *summaryActions() const { return m_summaryActions; }

    /// The fixed legend name of a metric.
    static QString legendName(AxisMetric metric);
    /// "Today 07:05", "Yesterday 07:05", "3 days ago", "1 week ago", "2 weeks ago", else "dd.MM.yyyy", in local time.
    static QString relativeDateLabel(int64_t dateMs, int64_t nowMs);
    /// Texts and controls share one row unless several progressions meet a window below 768 pixels.
    Q_INVOKABLE bool stacksFilters(double windowWidth) const;

    Q_INVOKABLE void retry();
    Q_INVOKABLE void openTutor();
    Q_INVOKABLE void toggleProgression(const QString &key);
    Q_INVOKABLE void chooseTimeFrame(int index);
    Q_INVOKABLE void chooseAxis(int choice, bool isPrimary);
    Q_INVOKABLE void chooseFilter(int choice);
    /// A press on the chart's point at the index.
    Q_INVOKABLE void selectPoint(int index);
    /// The list was scrolled to its end (or away from it): the next page of cards is made.
    Q_INVOKABLE void reachedEnd(bool atEnd);
    /// The position in the cards (newest first) of the tapped set's entry; -1 without one.
    Q_INVOKABLE int selectedEntryCard() const;
    Q_INVOKABLE void openEntry(int card);

signals:
    void changed();

private:
    void refresh();
    /// The cards down to the m_shownCards-th entry: appended while the entries stay those of the cards, made
    /// anew once they were filtered again.
    void showEntryCards();
    ExerciseEntryCards::Card cardOf(std::size_t entry) const;

    std::unique_ptr<BaseExerciseStatisticsState> m_state;
    Services m_services;
    BaseExerciseChartModel *m_chart;
    ProgressionDistributionModel *m_distribution;
    PersonalRecordOverviewModel *m_records;
    ExerciseRecordingGridViewModel *m_recordingsPreview;
    ExerciseRecordingGridViewModel *m_allRecordings = nullptr;
    ExerciseSummaryActions *m_summaryActions;
    ExerciseEntryCards *m_entryCards;
    int m_shownCards = kFirstEntries;
};

} // namespace movara::statistics
