#pragma once

#include "components/pages/statistics-page/exercise-recording-grid.view-model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace movara::statistics {

class ExerciseEntriesState;

/// The user's recorded sets on the statistics page: the library's header with its ways in, or only the
/// button of a new video submission while there are none.
class ExerciseRecordingLibraryPreviewViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The statistics page makes it.")
    Q_PROPERTY(bool hasVideos READ hasVideos NOTIFY changed)
    Q_PROPERTY(int videoCount READ videoCount NOTIFY changed)
    /// The coaching platform takes video submissions.
    Q_PROPERTY(bool offersSubmission READ offersSubmission CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString addText READ addText NOTIFY changed)
    Q_PROPERTY(QString addVideoSubmissionText READ addVideoSubmissionText NOTIFY changed)
    Q_PROPERTY(QString viewText READ viewText NOTIFY changed)
    /// Two rows of the recording grid.
    Q_PROPERTY(movara::statistics::ExerciseRecordingGridViewModel *grid READ grid CONSTANT)
public:
    struct Services {
        bool isCoachingPlatform = false;
        /// Starts a video submission of the user.
        std::function<void()> startSubmission;
        /// The recording library over the same state.
        std::function<void()> openLibrary;
        ExerciseRecordingGridViewModel::Services grid;
    };

    ExerciseRecordingLibraryPreviewViewModel(std::shared_ptr<ExerciseEntriesState> state, Services services,
                                             QObject *parent = nullptr);

    bool hasVideos() const { return videoCount() > 0; }
    int videoCount() const;
    bool offersSubmission() const { return m_services.isCoachingPlatform; }
    QString title() const;
    QString addText() const;
    QString addVideoSubmissionText() const;
    QString viewText() const;
    ExerciseRecordingGridViewModel *grid() const { return m_grid; }

    Q_INVOKABLE void addSubmission();
    Q_INVOKABLE void openLibrary();

signals:
    void changed();

private:
    std::shared_ptr<ExerciseEntriesState> m_state;
    Services m_services;
    ExerciseRecordingGridViewModel *m_grid;
};

} // namespace movara::statistics
