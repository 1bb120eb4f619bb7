#pragma once

#include "components/pages/workout-page/finished-workout-bottom-sheet.component.h"
#include "components/pages/workout-page/overview/workout-overview.page.h"
#include "components/pages/workout-page/workout-controls-new.component.h"
#include "components/pages/workout-page/workout-controls.component.h"
#include "components/pages/workout-page/workout-player-appbar.view-model.h"
#include "players/workout.player.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara {

class AppSettings;
class BaseExercisePlayer;
class IWakeLock;
class PlayerPagesModel;
class SupersetExercisePlayer;
class WearableState;

/// The screen of the running strength workout. It keeps the screen awake and the distance sensor measuring
/// while it is open, holds the overview, the floating controls and the pages of the exercise pager over the
/// workout player that the workout holder runs (it keeps no copy of the workout), picks the layout by the
/// window's width and, when it closes, pauses and stores the workout as unfinished.
class WorkoutPageViewModel : public QObject, public IWorkoutFinishStarter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the workout route")
    Q_PROPERTY(bool hasWorkout READ hasWorkout NOTIFY workoutChanged)
    Q_PROPERTY(movara::WorkoutPlayer *workoutPlayer READ workoutPlayer NOTIFY workoutChanged)
    Q_PROPERTY(movara::WorkoutOverviewViewModel *overview READ overview CONSTANT)
    Q_PROPERTY(movara::PlayerPagesModel *pages READ pages CONSTANT)
    /// The controls over the overview, in either layout; none without a workout.
    Q_PROPERTY(movara::WorkoutControlsFloatingViewModel *overviewControls READ overviewControls NOTIFY workoutChanged)
    /// The controls over the pager route's pages; none without a workout.
    Q_PROPERTY(movara::WorkoutControlsFloatingViewModel *pagerControls READ pagerControls NOTIFY workoutChanged)
    /// The control strip of the pager route's wide form; none without a workout.
    Q_PROPERTY(movara::WorkoutControlsViewModel *stripControls READ stripControls NOTIFY workoutChanged)
    /// The pager's app bar: the time since the start, the share of sets done, the settings; none without a workout.
    Q_PROPERTY(movara::WorkoutPlayerAppBarViewModel *appBar READ appBar NOTIFY workoutChanged)
    /// The thumbnails above the pager; none without a workout.
    Q_PROPERTY(movara::WorkoutThumbnailStripModel *thumbnails READ thumbnails NOTIFY workoutChanged)
public:
    struct Services {
        /// The player the workout holder runs now; none when no strength workout runs.
        std::function<WorkoutPlayer *()> workoutPlayer;
        AppSettings *settings = nullptr;
        IWakeLock *wakeLock = nullptr;
        std::function<QFuture<void>()> clearUnfinishedWorkoutReminder;
        /// Writes the running workout as the unfinished workout, to be continued later.
        std::function<QFuture<void>()> persistUnfinishedWorkout;
        /// The distance sensor: its connection and its averaged measurements, which wait for a connection.
        std::function<bool()> sensorConnected = [] { return false; };
        std::function<QFuture<void>()> startMeasurements = [] { return QtFuture::makeReadyFuture(); };
        std::function<QFuture<void>()> stopMeasurements = [] { return QtFuture::makeReadyFuture(); };
        /// Whether the set recordings' camera preview takes the base exercise pages.
        std::function<bool()> showRecordingPreview = [] { return false; };
        /// Lets go of the camera and the pose detector once the pager route closes.
        std::function<void()> releaseCamera = [] {};
        WearableState *wearable = nullptr;
        /// The finish after the user confirmed it, with its sign-in check.
        std::function<void()> startFinish;
        /// The overview's own services; the page fills in the player and the opening of pages.
        WorkoutOverviewServices overview;
        std::function<QObject *(BaseExercisePlayer &, QObject *parent)> makeBasePage;
        std::function<QObject *(SupersetExercisePlayer &, QObject *parent)> makeWarmupPage;
    };

    explicit WorkoutPageViewModel(Services services, QObject *parent = nullptr);
    ~WorkoutPageViewModel() override;

    bool hasWorkout() const { return workoutPlayer() != nullptr; }
    WorkoutPlayer *workoutPlayer() const;
    WorkoutOverviewViewModel *overview() const { return m_overview; }
    PlayerPagesModel *pages() const { return m_pages; }
    WorkoutControlsFloatingViewModel *overviewControls() const { return m_overviewControls; }
    WorkoutControlsFloatingViewModel *pagerControls() const { return m_pagerControls; }
    WorkoutControlsViewModel *stripControls() const { return m_stripControls; }
    WorkoutPlayerAppBarViewModel *appBar() const { return m_appBar; }
    WorkoutThumbnailStripModel *thumbnails() const { return m_thumbnails; }

    /// Whether the window takes the narrow layout: narrower than 992 logical pixels.
    Q_INVOKABLE static bool isSmallScreen(qreal windowWidth);
    /// Whether the window shows the pager route's wide form, without swiping and with the control strip.
    Q_INVOKABLE static bool isWiderThanTall(qreal width, qreal height) { return width > height; }
    /// Whether the base player's page is the distance sensor or camera page.
    bool isTavikOrVideoPage(BaseExercisePlayer &player) const;
    /// What floating controls over the player work with, finishing the workout through finish; the
    /// controls of the pages shown over the running workout are made the same way.
    static WorkoutControlsFloatingViewModel::Services floatingControlsServices(WorkoutPlayer &player, const Services &services,
                                                                              IWorkoutFinishStarter &finish);
    /// Whether the current exercise's page is the distance sensor or camera page.
    Q_INVOKABLE bool currentIsTavikOrVideoPage() const;
    /// Whether the current exercise can be measured by the distance sensor.
    Q_INVOKABLE bool currentIsTavikCompatible() const;

    /// The first press of play in the narrow layout opens the current exercise as if it had been chosen.
    Q_INVOKABLE void openCurrentExercise();
    /// The pager route opened at a page.
    Q_INVOKABLE void notePagerOpened(int page) const;
    /// The pager route closed: the camera is let go.
    Q_INVOKABLE void pagerClosed();

    void finishConfirmedWorkout() override;

public slots:
    /// The workout holder started, replaced or stopped its workout.
    void onWorkoutChanged();

signals:
    void workoutChanged();
    /// The layout opens the pager on this page (narrow) or moves its pager there (wide).
    void pageOpenRequested(int page);

private:
    void applyWakeLock();
    void followPlayer(WorkoutPlayer *player);
    /// The services of one set of controls, with a finished sheet of its own.
    WorkoutControlsFloatingViewModel::Services controlsServices(WorkoutPlayer &player);
    std::unique_ptr<ITickSource> makeTicks() const;
    void makePlayerViews(WorkoutPlayer &player);

    Services m_services;
    QPointer<WorkoutPlayer> m_followed;
    PlayerPagesModel *m_pages = nullptr;
    WorkoutOverviewViewModel *m_overview = nullptr;
    QPointer<WorkoutControlsFloatingViewModel> m_overviewControls;
    QPointer<WorkoutControlsFloatingViewModel> m_pagerControls;
    QPointer<WorkoutControlsViewModel> m_stripControls;
    QPointer<WorkoutPlayerAppBarViewModel> m_appBar;
    QPointer<WorkoutThumbnailStripModel> m_thumbnails;
};

} // namespace movara
