#pragma once

#include "components/pages/statistics-page/preset-statistics-rows.list-model.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace movara::statistics {

class AnatomyPainter;

/// The heat-map card of the statistics overview: the summary of the time frame, its selector, the two body
/// figures tinted by the statistics state, the filter of the counted kinds and the details sheet of a tapped
/// muscle group. The figures and the filter live in the state; the card only keeps the tapped region.
class MuscleGroupHeatMapViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The statistics page makes it.")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    /// "3 workouts, 12 exercises, 40 sets in the last 1 Month".
    Q_PROPERTY(QString summaryText READ summaryText NOTIFY changed)
    Q_PROPERTY(QStringList timeFrameLabels READ timeFrameLabels NOTIFY changed)
    Q_PROPERTY(int selectedTimeFrameIndex READ selectedTimeFrameIndex NOTIFY changed)
    /// The colour key's four texts: primarily and secondarily trained, primarily and secondarily stretched.
    Q_PROPERTY(QStringList legendLabels READ legendLabels NOTIFY changed)
    /// "ALL", "TRAINED", "STRETCHED".
    Q_PROPERTY(QStringList filterLabels READ filterLabels NOTIFY changed)
    Q_PROPERTY(int filterIndex READ filterIndex NOTIFY changed)
    Q_PROPERTY(bool isFemale READ isFemale WRITE setFemale NOTIFY femaleChanged)
    /// The tapped region while its sheet is open; -1 otherwise.
    Q_PROPERTY(int selectedRegion READ selectedRegion NOTIFY selectionChanged)
    /// The sheet has a muscle group to show.
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedMuscleGroup READ selectedMuscleGroup NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedMuscleGroupName READ selectedMuscleGroupName NOTIFY selectionChanged)
    /// One map per kind with presets: `kind` (0 to 3), `text` (its line) and `rows` (its PresetStatisticsRows).
    Q_PROPERTY(QVariantList sheetBlocks READ sheetBlocks NOTIFY selectionChanged)
    /// "Not trained in the last 1 Month" when no kind counted a set; empty otherwise.
    Q_PROPERTY(QString notTrainedText READ notTrainedText NOTIFY selectionChanged)
public:
    MuscleGroupHeatMapViewModel(std::shared_ptr<ExerciseEntriesState> state, PresetCache *presets,
                                PresetStatisticsRows::OpenStatistics openStatistics, QObject *parent = nullptr);
    ~MuscleGroupHeatMapViewModel() override;

    QString title() const;
    QString summaryText() const;
    QStringList timeFrameLabels() const;
    int selectedTimeFrameIndex() const;
    static QStringList legendLabels();
    static QStringList filterLabels();
    int filterIndex() const;
    bool isFemale() const { return m_female; }
    void setFemale(bool female);
    int selectedRegion() const { return m_selectedRegion.value_or(-1); }
    bool hasSelection() const { return m_hasSelection; }
    QString selectedMuscleGroup() const { return m_group; }
    QString selectedMuscleGroupName() const;
    QVariantList sheetBlocks() const;
    QString notTrainedText() const { return m_notTrainedText; }
    /// The rows of a kind's block, for tests: 0 primary, 1 secondary, 2 primary stretched, 3 secondary stretched.
    PresetStatisticsRows *blockRows(int kind) const { return m_rows.at(std::size_t(kind)); }

    /// The figure row for the width the view may take: `hasFigures`, `slotWidth`, `frontHeight`, `backHeight`,
    /// `height`, `frontFigure` and `backFigure` of the body. No figures when half the width less 16 is 0 or less.
    Q_INVOKABLE static QVariantMap figureLayout(double availableWidth, bool female);

    /// A choice of the time-frame selector; a negative index (nothing chosen) does nothing.
    Q_INVOKABLE void chooseTimeFrame(int index);
    /// A choice of the filter; the one chosen already counts nothing again.
    Q_INVOKABLE void chooseFilter(int index);
    /// A tap on the filter's bar at that share of its width (0 at its left end, 1 at its right end).
    Q_INVOKABLE void chooseFilterAt(double share);
    /// Makes the painter draw the state and report its taps here; it repaints whenever the card rebuilds.
    Q_INVOKABLE void attach(movara::statistics::AnatomyPainter *painter);

    /// A tap on a region: one without a muscle group does nothing; otherwise the region and its group are
    /// selected, the sheet's content is read and the sheet is asked for.
    void onMuscleTap(int regionId, const std::optional<std::string> &muscleGroup);
    /// The sheet closed in whichever way: the region and the state's muscle group are cleared.
    Q_INVOKABLE void sheetClosed();
    /// Reads the state again and repaints the figures.
    Q_INVOKABLE void rebuild();

signals:
    void changed();
    void femaleChanged();
    void selectionChanged();
    /// The details sheet is to open.
    void sheetRequested();
    /// The details sheet is to close: one of its rows opens a page.
    void sheetDismissRequested();

private:
    /// " in the last 1 Month"; empty for "All".
    QString timePhrase() const;
    void readSelection();
    void repaintFigures();

    std::shared_ptr<ExerciseEntriesState> m_state;
    std::array<PresetStatisticsRows *, 4> m_rows{};
    std::optional<int> m_selectedRegion;
    bool m_female = false;
    bool m_hasSelection = false;
    QString m_group;
    std::array<QString, 4> m_blockTexts;
    QString m_notTrainedText;
    QList<QPointer<AnatomyPainter>> m_painters;
};

} // namespace movara::statistics
