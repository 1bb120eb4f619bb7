#include "components/pages/workout-page/workout-page.view-model.h"

#include "components/pages/workout-page/player-pages.list-model.h"
#include "components/pages/workout-page/workout-controls-new.component.h"
#include "components/shared/layout/breakpoints.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "players/base-exercise.player.a.h"
#include "players/workout.player.h"
#include "sdk/wake-lock.client.h"
#include "utils/app-settings.h"
#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara {

WorkoutPageViewModel::WorkoutPageViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    m_pages = new PlayerPagesModel(
        PlayerPagesModel::Services{
            .makeBasePage = m_services.makeBasePage,
            .makeWarmupPage = m_services.makeWarmupPage,
            .isTavikOrVideoPage = [this](BaseExercisePlayer &player) { return isTavikOrVideoPage(player); },
            .showExerciseThumbnails =
                [settings = m_services.settings] { return settings && settings->showExerciseThumbnails(); },
        },
        this);
    WorkoutOverviewServices overview = m_services.overview;
    overview.workoutPlayer = m_services.workoutPlayer;
    overview.openPage = [this](int page) { emit pageOpenRequested(page); };
    m_overview = new WorkoutOverviewViewModel(std::move(overview), this);

    applyWakeLock();
    if (m_services.settings) {
        connect(m_services.settings, &AppSettings::playerSettingsChanged, this, &WorkoutPageViewModel::applyWakeLock);
        connect(m_services.settings, &AppSettings::recordFormChanged, m_pages, &PlayerPagesModel::refreshSensorPages);
    }
    // Waits for a sensor connection where none exists; the page does not wait for it.
    leaveRunning(this, m_services.startMeasurements(), "Starting the distance measurements");
    if (m_services.clearUnfinishedWorkoutReminder)
        leaveRunning(this, m_services.clearUnfinishedWorkoutReminder(), "Clearing the unfinished-workout reminder");
    followPlayer(workoutPlayer());
}

WorkoutPageViewModel::~WorkoutPageViewModel()
{
    log().info("WorkoutPage dispose");
    if (WorkoutPlayer *player = workoutPlayer())
        player->pause();
    // The workout stays with its holder, paused and stored, and the route shows it again when reopened.
    if (m_services.persistUnfinishedWorkout)
        leaveRunning(continuationAnchor(), m_services.persistUnfinishedWorkout(), "Persisting the unfinished workout");
    if (m_services.wakeLock)
        leaveRunning(continuationAnchor(), m_services.wakeLock->toggle(false).then([](bool) {}), "Releasing the wake lock");
    leaveRunning(continuationAnchor(), m_services.stopMeasurements(), "Stopping the distance measurements");
}

WorkoutPlayer *WorkoutPageViewModel::workoutPlayer() const
{
    return m_services.workoutPlayer ? m_services.workoutPlayer() : nullptr;
}

bool WorkoutPageViewModel::isSmallScreen(qreal windowWidth)
{
    return breakpoints::isSmallScreen(windowWidth);
}

void WorkoutPageViewModel::applyWakeLock()
{
    if (!m_services.wakeLock)
        return;
    const bool keepAwake = m_services.settings && m_services.settings->keepScreenAwake();
    leaveRunning(this, m_services.wakeLock->toggle(keepAwake).then([](bool) {}), "Applying the wake lock");
}

void WorkoutPageViewModel::onWorkoutChanged()
{
    followPlayer(workoutPlayer());
}

void WorkoutPageViewModel::followPlayer(WorkoutPlayer *player)
{
    if (player == m_followed && (player || !m_overviewControls))
        return;
    m_followed = player;
    m_pages->setWorkoutPlayer(player);
    m_overview->followWorkoutPlayer();
    // Every view model below belongs to one workout player: a new workout gets its own, the old ones go.
    for (QObject *old : std::initializer_list<QObject *>{m_overviewControls, m_pagerControls, m_stripControls,
                                                         m_appBar, m_thumbnails}) {
        if (old)
            old->deleteLater();
    }
    m_overviewControls = nullptr;
    m_pagerControls = nullptr;
    m_stripControls = nullptr;
    m_appBar = nullptr;
    m_thumbnails = nullptr;
    if (player)
        makePlayerViews(*player);
    emit workoutChanged();
}

void WorkoutPageViewModel::makePlayerViews(WorkoutPlayer &player)
{
    m_overviewControls = new WorkoutControlsFloatingViewModel(player, controlsServices(player), this);
    m_pagerControls = new WorkoutControlsFloatingViewModel(player, controlsServices(player), this);
    m_stripControls = new WorkoutControlsViewModel(
        player, controlsServices(player),
        WorkoutControlsViewModel::StripServices{.ticks = m_services.overview.ticks,
                                                .hasCoach = m_services.overview.hasCoach},
        this);
    m_appBar = new WorkoutPlayerAppBarViewModel(
        player, makeTicks(),
        WorkoutPlayerAppBarViewModel::Actions{
            .openSettings = m_services.overview.openSettings,
            .goBack = m_services.overview.back,
        },
        this);
    m_thumbnails = new WorkoutThumbnailStripModel(player, this);
}

std::unique_ptr<ITickSource> WorkoutPageViewModel::makeTicks() const
{
    return m_services.overview.ticks ? m_services.overview.ticks() : nullptr;
}

WorkoutControlsFloatingViewModel::Services WorkoutPageViewModel::controlsServices(WorkoutPlayer &player)
{
    return floatingControlsServices(player, m_services, *this);
}

WorkoutControlsFloatingViewModel::Services WorkoutPageViewModel::floatingControlsServices(WorkoutPlayer &player,
                                                                                         const Services &services,
                                                                                         IWorkoutFinishStarter &finish)
{
    QPointer<WorkoutPlayer> running(&player);
    auto *sheet = new FinishedWorkoutBottomSheetModel(
        [running]() -> Workout * { return running ? &running->workout : nullptr; }, player.services().settings, finish,
        FinishedWorkoutBottomSheetModel::Timing{.nowMs = services.overview.nowMs,
                                                .ticks = services.overview.ticks ? services.overview.ticks() : nullptr});
    return WorkoutControlsFloatingViewModel::Services{
        .wearable = services.wearable,
        .isTavikOrVideoPage =
            [preview = services.showRecordingPreview, sensor = services.sensorConnected](BaseExercisePlayer &base) {
                return movara::isTavikOrVideoPage(base.baseExercise(), preview && preview(), sensor && sensor());
            },
        .finishedSheet = sheet,
    };
}

bool WorkoutPageViewModel::isTavikOrVideoPage(BaseExercisePlayer &player) const
{
    return movara::isTavikOrVideoPage(player.baseExercise(), m_services.showRecordingPreview(),
                                      m_services.sensorConnected());
}

bool WorkoutPageViewModel::currentIsTavikOrVideoPage() const
{
    WorkoutPlayer *player = workoutPlayer();
    BaseExercisePlayer *current = player ? player->currentBasePlayer() : nullptr;
    return current && isTavikOrVideoPage(*current);
}

bool WorkoutPageViewModel::currentIsTavikCompatible() const
{
    WorkoutPlayer *player = workoutPlayer();
    BaseExercisePlayer *current = player ? player->currentBasePlayer() : nullptr;
    return current && current->baseExercise().isTavikCompatible();
}

void WorkoutPageViewModel::openCurrentExercise()
{
    WorkoutPlayer *player = workoutPlayer();
    BaseExercisePlayer *current = player ? player->currentBasePlayer() : nullptr;
    if (!current)
        return;
    (void)m_overview->selectExercise(player->currentPage(), current);
}

void WorkoutPageViewModel::notePagerOpened(int page) const
{
    log().info("INIT EXERCISE PLAYER " + std::to_string(page));
}

void WorkoutPageViewModel::pagerClosed()
{
    m_services.releaseCamera();
}

void WorkoutPageViewModel::finishConfirmedWorkout()
{
    if (m_services.startFinish)
        m_services.startFinish();
}

} // namespace movara
