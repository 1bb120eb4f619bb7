#include "components/pages/workout-log-page/workout-log.view-model.h"

#include "components/pages/workout-finish-page/workout-text-fields.view-model.h"
#include "components/pages/workout-log-page/progress-photos.view-model.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/exercises/summary-items/exercise-summaries.singleton.h"
#include "components/shared/exercises/summary-items/exercise-summary-actions.h"
#include "components/shared/uploads/download-all-recordings.view-model.h"
#include "models/services/model-services.h"
#include "utils/logging.h"
#include "utils/utils.h"
#include "utils/when-done.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QVariantMap>

namespace movara {

namespace {

QString workoutLogText(const char *key) { return QString::fromStdString(services::text(key)); }

const Workout &workoutLogPlaceholder()
{
    static const Workout placeholder = Workout::skeleton();
    return placeholder;
}

} // namespace

QString workoutLogDurationText(std::optional<int64_t> startedAtMs, std::optional<int64_t> finishedAtMs)
{
    if (!startedAtMs || !finishedAtMs || *finishedAtMs < *startedAtMs)
        return {};
    const int64_t seconds = (*finishedAtMs - *startedAtMs) / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

WorkoutLogViewModel::WorkoutLogViewModel(Services services, WorkoutLogInputs inputs, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_inputs(std::move(inputs)), m_thread(WorkoutThread::skeleton()),
      m_summaryActions(new ExerciseSummaryActions(this)), m_anatomy(new WorkoutLogAnatomyViewModel(this))
{
    m_summaryActions->setRouter(m_services.router);
    if (const std::optional<std::string> uid = m_services.signedInUid ? m_services.signedInUid() : std::nullopt)
        m_summaryActions->setUserId(QString::fromStdString(*uid));
    if (m_inputs.workoutThread) {
        show(*m_inputs.workoutThread);
        if (m_thread.workout && !m_thread.workout->exercisesLoaded())
            loadExercises();
    } else if (m_inputs.workoutThreadId && *m_inputs.workoutThreadId != kSkippedDayId) {
        // A skipped day is told by its id alone; there is nothing to fetch for it.
        fetchWorkout(*m_inputs.workoutThreadId);
    }
    if (!m_noteFields)
        rebuildParts();
    if (m_services.watchCachedThreads)
        m_services.watchCachedThreads(this, [this] { takeUploadedRecordings(); });
}

WorkoutLogViewModel::~WorkoutLogViewModel() = default;

void WorkoutLogViewModel::takeUploadedRecordings()
{
    if (!m_thread.workout || m_thread.id.empty() || !m_services.cachedThread)
        return;
    const WorkoutThread *cached = m_services.cachedThread(m_thread.id);
    if (!cached || !cached->workout || cached == &m_thread)
        return;
    Workout fresh = *cached->workout;
    std::map<std::string, const ExerciseSet *> freshSets;
    for (BaseExerciseWorkout *exercise : fresh.getCurrentBaseExercises())
        for (const ExerciseSet &set : exercise->sets)
            if (set.id)
                freshSets[*set.id] = &set;
    bool changed = false;
    for (BaseExerciseWorkout *exercise : m_thread.workout->getCurrentBaseExercises()) {
        for (ExerciseSet &set : exercise->sets) {
            const auto found = set.id ? freshSets.find(*set.id) : freshSets.end();
            if (found == freshSets.end() || found->second->attachment == set.attachment)
                continue;
            set.attachment = found->second->attachment;
            set.poseEstimation = found->second->poseEstimation;
            changed = true;
        }
    }
    if (changed)
        announceThread();
}

void WorkoutLogViewModel::fetchWorkout(const std::string &id)
{
    whenDone(
        this, failedOnThrow([&] { return m_services.getWorkout(id); }),
        [this](const std::optional<WorkoutThread> &thread) {
            if (!thread) {
                m_notFound = true;
                emit threadChanged();
                return;
            }
            show(*thread);
        },
        [this](const std::exception &error) {
            log().severe(std::string("Error fetching workout ") + error.what());
            m_notFound = true;
            emit threadChanged();
        });
}

void WorkoutLogViewModel::loadExercises()
{
    // A failure leaves the thread as it is: the summary keeps waiting for its exercises.
    whenDone(
        this, failedOnThrow([&] { return m_services.loadWorkoutExercises(m_thread); }),
        [this](const std::optional<WorkoutThread> &loaded) {
            if (loaded)
                show(*loaded);
        },
        [](const std::exception &error) { log().severe(std::string("Loading the workout's exercises failed ") + error.what()); });
}

void WorkoutLogViewModel::show(WorkoutThread thread)
{
    m_thread = std::move(thread);
    rebuildParts();
    announceThread();
    loadAthlete();
}

void WorkoutLogViewModel::announceThread()
{
    // Each shown workout gets a map of its own, so that filter and selection start over, as for a new log.
    m_anatomy->setWorkout(hasWorkout() ? std::optional<Workout>(*m_thread.workout) : std::nullopt);
    emit threadChanged();
}

void WorkoutLogViewModel::rebuildParts()
{
    if (m_noteFields)
        m_noteFields->deleteLater();
    const bool hasCoach = m_services.hasCoach && m_services.hasCoach();
    // The note is edited on the shown thread's workout, in memory only.
    m_noteFields = new WorkoutTextFieldsViewModel(
        [this]() -> Workout * { return m_thread.workout ? &*m_thread.workout : nullptr; }, hasCoach, this);

    if (!hasWorkout())
        return;
    const Workout &workout = *m_thread.workout;
    if (m_progressPhotosFor != workout.id && m_services.makeProgressPhotos) {
        if (m_progressPhotos)
            m_progressPhotos->deleteLater();
        m_progressPhotos = m_services.makeProgressPhotos(
            workout.id, workout.routineName ? workout.routineName : std::optional<std::string>(workout.name), this);
        m_progressPhotosFor = workout.id;
    }
    if (m_downloadAll)
        m_downloadAll->deleteLater();
    if (m_services.gallery && m_services.dialogs)
        m_downloadAll = new DownloadAllRecordingsViewModel(std::make_shared<Workout>(workout), *m_services.gallery,
                                                           *m_services.dialogs, this);
}

void WorkoutLogViewModel::loadAthlete()
{
    const std::optional<std::string> &creator = m_thread.workout ? m_thread.workout->creatorUid : std::nullopt;
    const std::optional<std::string> uid = m_services.signedInUid ? m_services.signedInUid() : std::nullopt;
    if (!hasWorkout() || !creator || creator == uid || m_athleteLoadedFor == creator || !m_services.getUser)
        return;
    m_athleteLoadedFor = creator;
    whenDone(
        this, failedOnThrow([&] { return m_services.getUser(*creator); }),
        [this](const std::optional<User> &user) {
            if (!user)
                return;
            m_athlete = user;
            emit athleteChanged();
        },
        [](const std::exception &error) { log().warning(std::string("The athlete of a workout log is unknown ") + error.what()); });
}

WorkoutLogViewModel::Status WorkoutLogViewModel::status() const
{
    if (m_inputs.workoutThreadId == kSkippedDayId)
        return Skipped;
    if (m_notFound)
        return NotFound;
    return hasWorkout() ? Shown : Loading;
}

bool WorkoutLogViewModel::hasWorkout() const { return m_thread.workout && !m_thread.workout->isSkeleton; }

const Workout &WorkoutLogViewModel::shownWorkout() const
{
    return m_thread.workout ? *m_thread.workout : workoutLogPlaceholder();
}

bool WorkoutLogViewModel::isCreator() const
{
    const std::optional<std::string> uid = m_services.signedInUid ? m_services.signedInUid() : std::nullopt;
    return uid && m_thread.workout && m_thread.workout->creatorUid == uid;
}

QString WorkoutLogViewModel::title() const
{
    return workoutLogText(m_inputs.isAfterWorkout ? "workout.doneDialog.workoutDone" : "app.workoutLogPage.title");
}

QString WorkoutLogViewModel::doneText() const { return workoutLogText("app.general.done"); }
QString WorkoutLogViewModel::skippedTitle() const { return workoutLogText("app.workoutLogPage.thisWorkoutWasSkipped"); }
QString WorkoutLogViewModel::skippedText() const { return workoutLogText("app.workoutLogPage.noWorkoutLogsAvailable"); }
QString WorkoutLogViewModel::notFoundText() const { return workoutLogText("app.workoutLogPage.workoutNotFound"); }
QString WorkoutLogViewModel::doneLabel() const { return workoutLogText("workout.doneDialog.workoutDone").toUpper(); }
QString WorkoutLogViewModel::athleteSubtitle() const { return workoutLogText("app.workoutLogPage.finishedWorkout"); }
QString WorkoutLogViewModel::noteLabel() const { return workoutLogText("app.workoutLogPage.workoutNote"); }
QString WorkoutLogViewModel::deleteText() const { return workoutLogText("app.workoutLogPage.deleteWorkoutLog"); }

QString WorkoutLogViewModel::workoutName() const { return QString::fromStdString(shownWorkout().name); }

QString WorkoutLogViewModel::finishedAtText() const
{
    const std::optional<int64_t> &finishedAt = shownWorkout().finishedAt;
    return finishedAt ? dateToDateAndTime(QDateTime::fromMSecsSinceEpoch(*finishedAt)) : QString();
}

QString WorkoutLogViewModel::durationText() const
{
    return workoutLogDurationText(shownWorkout().startedAt, shownWorkout().finishedAt);
}

QString WorkoutLogViewModel::athleteName() const
{
    return m_athlete && m_athlete->username ? QString::fromStdString(*m_athlete->username) : QStringLiteral(" - ");
}

QString WorkoutLogViewModel::athleteImageUrl() const
{
    return QString::fromStdString(m_athlete && m_athlete->userImageUrl ? *m_athlete->userImageUrl : services::defaultAvatarUrl());
}

bool WorkoutLogViewModel::showsNoteWide() const { return shownWorkout().note.has_value(); }

bool WorkoutLogViewModel::showsNoteNarrow() const
{
    return shownWorkout().note.has_value() && !shownWorkout().note->empty();
}

QVariant WorkoutLogViewModel::workoutJson() const
{
    if (!hasWorkout())
        return {};
    return QJsonDocument::fromJson(QByteArray::fromStdString(m_thread.workout->toJson().dump())).toVariant();
}

bool WorkoutLogViewModel::showsCardioSummary() const
{
    // An absent type reads as sets and reps on both records, so either one naming a cardio kind decides.
    const auto cardio = [](WorkoutType type) { return type == WorkoutType::CARDIO || type == WorkoutType::FOLLOW_ALONG; };
    return cardio(m_thread.workoutType) || (m_thread.workout && cardio(m_thread.workout->workoutType));
}

QVariant WorkoutLogViewModel::summary() const
{
    const Workout &workout = shownWorkout();
    // Exercises not loaded yet keep the list's spinner rather than telling of an empty workout.
    return QVariant::fromValue(workout.exercisesLoaded() ? WorkoutSummaryLook::of(workout)
                                                         : WorkoutSummaryLook::of(std::nullopt));
}

QVariantList WorkoutLogViewModel::menuEntries() const
{
    QVariantList entries;
    const auto entry = [&entries](const char *action, const char *icon, const QString &text) {
        entries.append(QVariantMap{{"action", action}, {"icon", icon}, {"text", text}});
    };
    if (m_inputs.onMarkCompleted && m_inputs.isCompleted) {
        const bool completed = *m_inputs.isCompleted;
        entry("markCompleted", completed ? "check_box_outline_blank" : "check",
              workoutLogText(completed ? "app.workoutLogPage.markUncompleted" : "app.workoutLogPage.markCompleted"));
    }
    if (m_inputs.onRemoveDay)
        entry("removeDay", "close", workoutLogText("app.workoutLogPage.removeDay"));
    entry("viewRoutine", "navigate_next", workoutLogText("app.workoutLogPage.viewRoutine"));
    if (isCreator())
        entry("continueWorkout", "play_arrow", workoutLogText("app.unfinishedWorkout.continueWorkout"));
    entry("workoutNote", "message", workoutLogText("app.workoutLogPage.workoutNote"));
    return entries;
}

void WorkoutLogViewModel::activateMenuEntry(const QString &action)
{
    if (action == "markCompleted" && m_inputs.onMarkCompleted)
        m_inputs.onMarkCompleted();
    else if (action == "removeDay" && m_inputs.onRemoveDay)
        m_inputs.onRemoveDay();
    else if (action == "viewRoutine" && m_services.openRoutine && m_thread.workout && m_thread.workout->routineId)
        m_services.openRoutine(*m_thread.workout->routineId);
    else if (action == "continueWorkout")
        continueWorkout();
    else if (action == "workoutNote" && m_services.showNoteDialog && m_noteFields)
        m_services.showNoteDialog(m_noteFields);
}

void WorkoutLogViewModel::openAthlete()
{
    if (m_athlete && m_thread.workout && m_thread.workout->creatorUid && m_services.openCoachClient)
        m_services.openCoachClient(*m_thread.workout->creatorUid);
}

void WorkoutLogViewModel::close()
{
    if (m_services.closePage)
        m_services.closePage();
}

void WorkoutLogViewModel::continueWorkout()
{
    if (!isCreator() || !hasWorkout() || m_busy)
        return;
    setBusy(true);
    whenDone(
        this, failedOnThrow([&] { return m_services.continueWorkout(m_thread); }),
        [this](bool) {
            setBusy(false);
            // Copied first: closing the page may delete this model.
            const std::function<void()> openWorkout = m_services.openWorkout;
            close();
            if (openWorkout)
                openWorkout();
        },
        [this](const std::exception &error) { failed("Continuing the workout failed", error); });
}

void WorkoutLogViewModel::deleteLog()
{
    if (!canDelete() || m_busy || !m_services.dialogs)
        return;
    CommonDialogs *dialogs = m_services.dialogs;
    whenDone(
        this, dialogs->showConfirmDialog({}, workoutLogText("app.workoutLogPage.deleteWorkoutLogConfirm")),
        [this, dialogs](std::optional<bool> confirmed) {
            if (confirmed != true)
                return;
            setBusy(true);
            whenDone(
                this, dialogs->showSpinnerWhile(failedOnThrow([&] { return m_services.deleteWorkoutThread(m_thread); })),
                [this] {
                    setBusy(false);
                    close();
                },
                [this](const std::exception &error) { failed("Deleting the workout log failed", error); });
        },
        [](const std::exception &) {});
}

void WorkoutLogViewModel::failed(const std::string &what, const std::exception &error)
{
    setBusy(false);
    log().severe(what + ": " + error.what());
    if (m_services.dialogs)
        leaveRunning(this, m_services.dialogs->showErrorDialog(QString::fromUtf8(error.what())), "Showing an error");
}

void WorkoutLogViewModel::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

} // namespace movara
