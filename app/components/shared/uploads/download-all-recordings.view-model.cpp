#include "download-all-recordings.view-model.h"

#include "components/shared/dialogs/common-dialogs.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "models/content/routine-workout/workout.model.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPromise>
#include <QStandardPaths>
#include <QThreadPool>
#include <QUuid>

#include <stdexcept>

namespace movara {

namespace {

bool recordingsOfBase(const BaseExerciseWorkout &exercise)
{
    for (const ExerciseSet &set : exercise.sets)
        if (set.hasVideoAttached())
            return true;
    return false;
}

} // namespace

VideosFolderGallery::VideosFolderGallery(QString folder) : m_folder(std::move(folder))
{
    if (m_folder.isEmpty())
        m_folder = QDir(QStandardPaths::writableLocation(QStandardPaths::MoviesLocation)).filePath(QCoreApplication::applicationName());
}

QFuture<void> VideosFolderGallery::saveVideo(const QString &path)
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> saved = promise->future();
    // Copying a long recording takes a while: off the interface thread.
    QThreadPool::globalInstance()->start([promise, path, folder = m_folder] {
        try {
            const QFileInfo source(path);
            if (!source.isFile())
                throw std::runtime_error("The recording is no longer on this device.");
            if (!QDir().mkpath(folder))
                throw std::runtime_error("The videos folder cannot be written.");
            // A fresh name keeps every earlier copy; the extension stays, so players know the format.
            const QString name = source.completeBaseName() + "-" + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8) +
                                 (source.suffix().isEmpty() ? QString() : "." + source.suffix());
            if (!QFile::copy(path, QDir(folder).filePath(name)))
                throw std::runtime_error("The recording could not be saved; the disk may be full.");
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return saved;
}

std::vector<QString> localRecordingPaths(Workout &workout)
{
    std::vector<QString> paths;
    for (BaseExerciseWorkout *exercise : workout.getCurrentBaseExercises())
        for (const ExerciseSet &set : exercise->sets)
            if (set.attachment)
                if (const auto file = set.attachment->localFile())
                    paths.push_back(QString::fromStdString(file->string()));
    return paths;
}

bool workoutHasRecordings(Workout &workout)
{
    for (const auto &exercise : workout.exercises()) {
        if (const auto *base = dynamic_cast<const BaseExerciseWorkout *>(exercise.get())) {
            if (recordingsOfBase(*base))
                return true;
        } else if (const auto *superset = dynamic_cast<const SupersetExerciseWorkout *>(exercise.get())) {
            for (const auto &member : superset->exercises)
                if (const auto *memberBase = dynamic_cast<const BaseExerciseWorkout *>(member.get()); memberBase && recordingsOfBase(*memberBase))
                    return true;
        }
    }
    return false;
}

DownloadAllRecordingsViewModel::DownloadAllRecordingsViewModel(std::shared_ptr<Workout> workout, IRecordingGallery &gallery,
                                                               CommonDialogs &dialogs, QObject *parent)
    : QObject(parent), m_workout(std::move(workout)), m_gallery(gallery), m_dialogs(dialogs),
      m_shown(m_workout && workoutHasRecordings(*m_workout))
{
}

void DownloadAllRecordingsViewModel::downloadAllRecordingsToGallery()
{
    if (m_busy || !m_workout)
        return;
    setBusy(true);
    const int spinner = m_dialogs.showSpinnerDialog().id;
    saveFrom(std::make_shared<std::vector<QString>>(localRecordingPaths(*m_workout)), 0, spinner);
}

void DownloadAllRecordingsViewModel::saveFrom(std::shared_ptr<std::vector<QString>> paths, size_t next, int spinner)
{
    if (next >= paths->size())
        return finish(spinner, {});
    const QFuture<void> saving = failedOnThrow([&] { return m_gallery.saveVideo((*paths)[next]); });
    // One after the other: each save waits for the one before.
    whenDone(
        this, saving, [this, paths, next, spinner] { saveFrom(paths, next + 1, spinner); },
        [this, spinner](const std::exception &error) { finish(spinner, QString::fromUtf8(error.what())); });
}

void DownloadAllRecordingsViewModel::finish(int spinner, const QString &failure)
{
    if (m_dialogs.stack().isOpen(spinner))
        m_dialogs.stack().close(spinner, {});
    setBusy(false);
    if (!failure.isEmpty()) {
        // A failed save must not leave the spinner up: it closes, and the user learns what went wrong.
        log().warning("Saving recordings to the gallery failed: " + failure.toStdString());
        (void)m_dialogs.showErrorDialog(failure, failure);
        return;
    }
    (void)m_dialogs.showAlertDialog({}, QStringLiteral("Recordings saved to Gallery"),
                                    {DialogButton{QStringLiteral("Okay"), DialogButtonStyle::Plain, true}});
}

void DownloadAllRecordingsViewModel::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

} // namespace movara
