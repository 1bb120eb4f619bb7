#pragma once

#include "components/pages/statistics-page/preset-statistics-rows.list-model.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace movara::statistics {

/// The page of every logged exercise of the time frame, most sets first, with the frame's summary and its
/// time-frame choice, which changes the frame of the whole statistics state.
class AllLoggedExercisesViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The full list's route makes it.")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString summaryText READ summaryText NOTIFY changed)
    Q_PROPERTY(QStringList timeFrameLabels READ timeFrameLabels NOTIFY changed)
    Q_PROPERTY(int selectedTimeFrameIndex READ selectedTimeFrameIndex NOTIFY changed)
    Q_PROPERTY(movara::statistics::PresetStatisticsRows *rows READ rows CONSTANT)
public:
    AllLoggedExercisesViewModel(std::shared_ptr<ExerciseEntriesState> state, PresetCache *presets,
                                PresetStatisticsRows::OpenStatistics openStatistics, QObject *parent = nullptr);

    QString title() const;
    QString summaryText() const;
    QStringList timeFrameLabels() const { return m_state->timeFrameLabels(); }
    int selectedTimeFrameIndex() const { return m_state->selectedTimeFrameIndex(); }
    PresetStatisticsRows *rows() const { return m_rows; }

    /// The index of the chosen label; -1 (no choice) changes nothing.
    Q_INVOKABLE void chooseTimeFrame(int index);

signals:
    void changed();

private:
    void rebuild();

    std::shared_ptr<ExerciseEntriesState> m_state;
    PresetStatisticsRows *m_rows;
};

} // namespace movara::statistics
