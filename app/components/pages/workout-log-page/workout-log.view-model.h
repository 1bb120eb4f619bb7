#pragma once

#include "auto_router/client-routes.h"
#include "blocs/recording-upload-queue.interface.h"
#include "components/pages/workout-finish-page/workout-text-fields.view-model.h"
#include "components/pages/workout-log-page/progress-photos.view-model.h"
#include "components/pages/workout-log-page/sections/workout-log-anatomy-view.component.h"
#include "components/shared/exercises/summary-items/exercise-summary-actions.h"
#include "components/shared/uploads/download-all-recordings.view-model.h"
#include "models/user.model.h"
#include "models/workout-thread.model.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace movara {

class CommonDialogs;

/// The elapsed time of a workout as "HH:mm:ss", the hours counted on past a day ("25:00:00"); empty when a
/// time is missing or the finish lies before the start, since no duration can be told then.
QString workoutLogDurationText(std::optional<int64_t> startedAtMs, std::optional<int64_t> finishedAtMs);

/// How a workout log is opened: with the thread, or only its id ("reset" marks a skipped schedule day), and
/// the schedule day's actions when a day shows it; the route's own options.
using WorkoutLogInputs = WorkoutLogRouteOptions;

/// The log of one performed workout: loading the thread, what the header, note, sections and summary show,
/// the header menu, continuing the workout and deleting the log. Continuing and deleting are offered to
/// the workout's creator only, as the back end lets only the creator change a log.
class WorkoutLogViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The router makes the workout log's model.")
    Q_PROPERTY(Status status READ status NOTIFY threadChanged)
    Q_PROPERTY(bool showAppBar READ showAppBar CONSTANT)
    Q_PROPERTY(bool isAfterWorkout READ isAfterWorkout CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString doneText READ doneText CONSTANT)
    Q_PROPERTY(QString skippedTitle READ skippedTitle CONSTANT)
    Q_PROPERTY(QString skippedText READ skippedText CONSTANT)
    Q_PROPERTY(QString notFoundText READ notFoundText CONSTANT)
    /// The header's upper-case "WORKOUT DONE".
    Q_PROPERTY(QString doneLabel READ doneLabel CONSTANT)
    Q_PROPERTY(QString workoutName READ workoutName NOTIFY threadChanged)
    /// Empty without a finish time.
    Q_PROPERTY(QString finishedAtText READ finishedAtText NOTIFY threadChanged)
    /// Empty when no duration can be told.
    Q_PROPERTY(QString durationText READ durationText NOTIFY threadChanged)
    Q_PROPERTY(bool showsAthlete READ showsAthlete NOTIFY athleteChanged)
    Q_PROPERTY(QString athleteName READ athleteName NOTIFY athleteChanged)
    Q_PROPERTY(QString athleteImageUrl READ athleteImageUrl NOTIFY athleteChanged)
    Q_PROPERTY(QString athleteSubtitle READ athleteSubtitle CONSTANT)
    Q_PROPERTY(QString noteLabel READ noteLabel CONSTANT)
    /// The note field: in the wide layout whenever the workout has a note, also an empty one; in the
    /// narrow one only for a note with text.
    Q_PROPERTY(bool showsNoteWide READ showsNoteWide NOTIFY threadChanged)
    Q_PROPERTY(bool showsNoteNarrow READ showsNoteNarrow NOTIFY threadChanged)
    Q_PROPERTY(movara::WorkoutTextFieldsViewModel *noteFields READ noteFields NOTIFY threadChanged)
    /// Null until a workout is shown.
    Q_PROPERTY(movara::ProgressPhotosViewModel *progressPhotos READ progressPhotos NOTIFY threadChanged)
    Q_PROPERTY(QString threadId READ threadId NOTIFY threadChanged)
    Q_PROPERTY(movara::IRecordingUploadQueue *uploadQueue READ uploadQueue CONSTANT)
    /// Null until a workout is shown.
    Q_PROPERTY(movara::DownloadAllRecordingsViewModel *downloadAll READ downloadAll NOTIFY threadChanged)
    /// Whether a real workout (not the placeholder) is shown: the sections that need one wait for it.
    Q_PROPERTY(bool hasWorkout READ hasWorkout NOTIFY threadChanged)
    /// The trained and stretched muscles of the shown workout, from the record itself: the map is the log's
    /// costliest section to feed through the JSON form.
    Q_PROPERTY(movara::WorkoutLogAnatomyViewModel *anatomy READ anatomy CONSTANT)
    /// The shown workout in its JSON form, for the sections that read it; null without one.
    Q_PROPERTY(QVariant workoutJson READ workoutJson NOTIFY threadChanged)
    Q_PROPERTY(bool showsAchievements READ showsAchievements NOTIFY threadChanged)
    Q_PROPERTY(bool showsNewRecords READ showsNewRecords NOTIFY threadChanged)
    /// A cardio or follow-along workout has the cardio summary instead of the exercise list.
    Q_PROPERTY(bool showsCardioSummary READ showsCardioSummary NOTIFY threadChanged)
    Q_PROPERTY(QVariant summary READ summary NOTIFY threadChanged)
    Q_PROPERTY(movara::ExerciseSummaryActions *summaryActions READ summaryActions CONSTANT)
    /// The menu's entries in order: maps of "action", "icon" and "text".
    Q_PROPERTY(QVariantList menuEntries READ menuEntries NOTIFY threadChanged)
    Q_PROPERTY(bool canDelete READ canDelete NOTIFY threadChanged)
    Q_PROPERTY(QString deleteText READ deleteText CONSTANT)
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)

public:
    enum Status { Skipped, NotFound, Loading, Shown };
    Q_ENUM(Status)

    /// The width from which the log lays out in two columns.
    static constexpr double kWideLayoutWidth = 992;
    static constexpr const char *kSkippedDayId = "reset";

    struct Services {
        std::function<QFuture<std::optional<WorkoutThread>>(const std::string &id)> getWorkout;
        /// The thread with its exercises; none when they were loaded already.
        std::function<QFuture<std::optional<WorkoutThread>>(const WorkoutThread &)> loadWorkoutExercises;
        std::function<QFuture<void>(const WorkoutThread &)> deleteWorkoutThread;
        /// The thread of this id as the cache holds it now; none when it is not cached.
        std::function<const WorkoutThread *(const std::string &id)> cachedThread;
        /// Calls back, in the context, whenever cached threads change (as a finished upload does).
        std::function<void(QObject *context, std::function<void()> changed)> watchCachedThreads;
        std::function<QFuture<bool>(const WorkoutThread &)> continueWorkout;
        std::function<QFuture<std::optional<User>>(const std::string &uid)> getUser;
        std::function<std::optional<std::string>()> signedInUid;
        /// Whether the signed-in athlete has a coach, for the note's hint.
        std::function<bool()> hasCoach;
        /// The switch that gates every personal-record view of the App.
        bool personalRecordsShown = false;
        std::function<void(const std::string &routineId)> openRoutine;
        /// Opens the running workout's page.
        std::function<void()> openWorkout;
        std::function<void(const std::string &uid)> openCoachClient;
        /// Closes the route that shows the log.
        std::function<void()> closePage;
        /// Opens a dialog with the note field; the log's note is edited in it.
        std::function<void(WorkoutTextFieldsViewModel *fields)> showNoteDialog;
        /// Makes the progress photos of a workout: its id and name.
        std::function<ProgressPhotosViewModel *(const std::string &workoutId, const std::optional<std::string> &name,
                                                QObject *parent)>
            makeProgressPhotos;
        CommonDialogs *dialogs = nullptr;
        IRecordingUploadQueue *uploadQueue = nullptr;
        IRecordingGallery *gallery = nullptr;
        StackRouter *router = nullptr;
    };

    WorkoutLogViewModel(Services services, WorkoutLogInputs inputs, QObject *parent = nullptr);
    ~WorkoutLogViewModel() override;

    Q_INVOKABLE static bool isWideLayout(double width) { return width >= kWideLayoutWidth; }

    Status status() const;
    bool showAppBar() const { return m_inputs.showAppBar; }
    bool isAfterWorkout() const { return m_inputs.isAfterWorkout; }
    QString title() const;
    QString doneText() const;
    QString skippedTitle() const;
    QString skippedText() const;
    QString notFoundText() const;
    QString doneLabel() const;
    QString workoutName() const;
    QString finishedAtText() const;
    QString durationText() const;
    bool showsAthlete() const { return m_athlete.has_value(); }
    QString athleteName() const;
    QString athleteImageUrl() const;
    QString athleteSubtitle() const;
    QString noteLabel() const;
    bool showsNoteWide() const;
    bool showsNoteNarrow() const;
    WorkoutTextFieldsViewModel *noteFields() const { return m_noteFields; }
    ProgressPhotosViewModel *progressPhotos() const { return m_progressPhotos; }
    QString threadId() const { return QString::fromStdString(m_thread.id); }
    IRecordingUploadQueue *uploadQueue() const { return m_services.uploadQueue; }
    DownloadAllRecordingsViewModel *downloadAll() const { return m_downloadAll; }
    bool hasWorkout() const;
    QVariant workoutJson() const;
    WorkoutLogAnatomyViewModel *anatomy() const { return m_anatomy; }
    bool showsAchievements() const { return m_inputs.isAfterWorkout && hasWorkout(); }
    bool showsNewRecords() const { return showsAchievements() && m_services.personalRecordsShown; }
    bool showsCardioSummary() const;
    QVariant summary() const;
    ExerciseSummaryActions *summaryActions() const { return m_summaryActions; }
    QVariantList menuEntries() const;
    bool canDelete() const { return isCreator() && hasWorkout(); }
    QString deleteText() const;
    bool isBusy() const { return m_busy; }

    const WorkoutThread &thread() const { return m_thread; }

    /// The menu's entries by their "action".
    Q_INVOKABLE void activateMenuEntry(const QString &action);
    Q_INVOKABLE void openAthlete();
    /// Asks, then deletes the log under a spinner: closes the page once it is gone, stays with the error
    /// when the deletion failed.
    Q_INVOKABLE void deleteLog();
    Q_INVOKABLE void continueWorkout();
    Q_INVOKABLE void close();

signals:
    void threadChanged();
    void athleteChanged();
    void busyChanged();

private:
    void fetchWorkout(const std::string &id);
    void loadExercises();
    /// Takes the recordings that finished uploads gave the cached copy of the shown thread: the log shows its
    /// own copy, whose sets still name the local files that an upload removes.
    void takeUploadedRecordings();
    void show(WorkoutThread thread);
    /// Hands the shown thread to the sections made here, then tells the views.
    void announceThread();
    void rebuildParts();
    void loadAthlete();
    bool isCreator() const;
    const Workout &shownWorkout() const;
    void setBusy(bool busy);
    void failed(const std::string &what, const std::exception &error);

    Services m_services;
    WorkoutLogInputs m_inputs;
    WorkoutThread m_thread;
    bool m_notFound = false;
    bool m_busy = false;
    std::optional<User> m_athlete;
    std::optional<std::string> m_athleteLoadedFor;
    QPointer<WorkoutTextFieldsViewModel> m_noteFields;
    QPointer<ProgressPhotosViewModel> m_progressPhotos;
    std::optional<std::string> m_progressPhotosFor;
    QPointer<DownloadAllRecordingsViewModel> m_downloadAll;
    ExerciseSummaryActions *m_summaryActions = nullptr;
    WorkoutLogAnatomyViewModel *m_anatomy = nullptr;
};

} // namespace movara
