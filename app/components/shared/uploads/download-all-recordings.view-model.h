#pragma once

#include <QFuture>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace movara {

class CommonDialogs;
class Workout;

/// The platform's photo gallery as the recordings see it: a video saved by its path. A save fails on
/// denied access, lack of space, an unsupported format or an unexpected error.
class IRecordingGallery {
public:
    virtual ~IRecordingGallery() = default;
    virtual QFuture<void> saveVideo(const QString &path) = 0;
};

/// The desktop's gallery: the user's videos folder, under the app's name, each recording under a name of
/// its own so that nothing saved before is replaced.
class VideosFolderGallery : public IRecordingGallery {
public:
    /// folder: where the copies go; empty takes the user's videos folder and the app's name.
    explicit VideosFolderGallery(QString folder = {});
    QFuture<void> saveVideo(const QString &path) override;
    QString folder() const { return m_folder; }

private:
    QString m_folder;
};

/// The local files of a workout's recordings, in workout order and set order: every base exercise in
/// effect (superset members, the chosen exercise of an alternatives group).
std::vector<QString> localRecordingPaths(Workout &workout);
/// Whether any exercise of the workout has a recording: a base exercise with a set that has a video, or a
/// superset with such a member. Alternatives groups are not looked into.
bool workoutHasRecordings(Workout &workout);

/// "Save All Recordings To Gallery" of a finished workout: shown when it has recordings; saves each local
/// recording in turn behind a spinner and confirms with "Recordings saved to Gallery".
class DownloadAllRecordingsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The workout log page makes it for its workout.")
    Q_PROPERTY(bool shown READ isShown CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)
public:
    DownloadAllRecordingsViewModel(std::shared_ptr<Workout> workout, IRecordingGallery &gallery, CommonDialogs &dialogs,
                                   QObject *parent = nullptr);

    bool isShown() const { return m_shown; }
    QString label() const { return QStringLiteral("Save All Recordings To Gallery"); }
    bool isBusy() const { return m_busy; }

    Q_INVOKABLE void downloadAllRecordingsToGallery();

signals:
    void busyChanged();

private:
    void saveFrom(std::shared_ptr<std::vector<QString>> paths, size_t next, int spinner);
    void finish(int spinner, const QString &failure);
    void setBusy(bool busy);

    std::shared_ptr<Workout> m_workout;
    IRecordingGallery &m_gallery;
    CommonDialogs &m_dialogs;
    bool m_shown = false;
    bool m_busy = false;
};

} // namespace movara
