#pragma once

#include "components/pages/statistics-page/exercise-recording-grid.view-model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace movara::statistics {

class ExerciseEntriesState;

/// The recording library: the grid of every recorded set over the statistics state above it, with the next
/// page of recorded entries fetched when the column is scrolled near its end. A failed fetch ends loading
/// and shows its error with a retry.
class ExerciseRecordingLibraryPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The router makes the recording library's model.")
    Q_PROPERTY(movara::statistics::ExerciseRecordingGridViewModel *grid READ grid CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool reachedEnd READ reachedEnd NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
public:
    ExerciseRecordingLibraryPageViewModel(std::shared_ptr<ExerciseEntriesState> state,
                                          ExerciseRecordingGridViewModel::Services grid,
                                          std::function<bool()> isSignedIn, QObject *parent = nullptr);

    ExerciseRecordingGridViewModel *grid() const { return m_grid; }
    QString title() const;
    bool isLoading() const { return m_isLoading; }
    bool reachedEnd() const { return m_reachedEnd; }
    QString error() const { return m_error; }

    /// The column's scroll position changed: a page is fetched within 100 pixels of the end.
    Q_INVOKABLE void onScrolled(double maxExtent, double offset);
    Q_INVOKABLE void retry();

signals:
    void changed();

private:
    void fetchNextPage();

    std::shared_ptr<ExerciseEntriesState> m_state;
    std::function<bool()> m_isSignedIn;
    ExerciseRecordingGridViewModel *m_grid;
    bool m_isLoading = false;
    bool m_reachedEnd = false;
    QString m_error;
};

} // namespace movara::statistics
