#pragma once

#include "components/pages/follow-along-video-player-page/follow-along-video.controller.h"

#include "models/content/routine-workout/workout.model.h"
#include "models/workout-thread.model.h"

#include <QFuture>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace movara {

class IWakeLock;

/// The full-screen player of a follow-along workout: plays the workout's video from where it stopped,
/// keeps the position on the workout and saves the unfinished workout as it moves, follows chapters and
/// countdowns, hides its controls while playing and finishes the workout at the end or on request.
class FollowAlongVideoPlayerPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The router makes the follow-along player.")
    Q_PROPERTY(bool hasPlayer READ hasPlayer CONSTANT)
    Q_PROPERTY(bool initialized READ initialized NOTIFY stateChanged)
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY stateChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    // A notifier of its own, raised only when the player comes or goes: the page binds the video surface to
    // the player, and each time that binding is evaluated again it unbinds the surface and binds it anew, which
    // restarts Qt 6.4's FFmpeg video renderer; with the page's frequent state changes the clip never got past
    // its first frame.
    Q_PROPERTY(QObject *mediaPlayer READ mediaPlayer NOTIFY mediaPlayerChanged)
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY playbackChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playbackChanged)
    Q_PROPERTY(bool buffering READ buffering NOTIFY stateChanged)
    Q_PROPERTY(bool controlsVisible READ controlsVisible NOTIFY stateChanged)
    Q_PROPERTY(bool volumeSliderVisible READ volumeSliderVisible NOTIFY stateChanged)
    Q_PROPERTY(double volume READ volume NOTIFY playbackChanged)
    Q_PROPERTY(QString audioIcon READ audioIcon NOTIFY playbackChanged)
    Q_PROPERTY(double playedShare READ playedShare NOTIFY playbackChanged)
    Q_PROPERTY(double bufferedShare READ bufferedShare NOTIFY playbackChanged)
    Q_PROPERTY(bool canSeek READ canSeek NOTIFY playbackChanged)
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY positionChanged)
    /// The position in whole seconds as last polled.
    Q_PROPERTY(int positionSeconds READ positionSeconds NOTIFY positionChanged)
    Q_PROPERTY(bool hasChapters READ hasChapters CONSTANT)
    Q_PROPERTY(QVariantList chapters READ chapters NOTIFY positionChanged)
    Q_PROPERTY(QString activeChapterName READ activeChapterName NOTIFY positionChanged)
    Q_PROPERTY(bool countdownVisible READ countdownVisible NOTIFY positionChanged)
    Q_PROPERTY(int countdownRemaining READ countdownRemaining NOTIFY positionChanged)
    Q_PROPERTY(double countdownProgress READ countdownProgress NOTIFY positionChanged)
    Q_PROPERTY(bool finishing READ finishing NOTIFY stateChanged)
    /// The progress bar's width, as the view lays it out; the chapter labels and markers follow it.
    Q_PROPERTY(double barWidth READ barWidth WRITE setBarWidth NOTIFY barChanged)
    /// {x, name} of the chapter names over the bar.
    Q_PROPERTY(QVariantList chapterLabels READ chapterLabels NOTIFY barChanged)
    /// The left edges of the chapter markers on the bar.
    Q_PROPERTY(QVariantList chapterMarkers READ chapterMarkers NOTIFY barChanged)
public:
    struct Services {
        /// The running follow-along workout; null when the running workout is none or of another kind.
        std::function<Workout *()> workout;
        std::function<void(int64_t seconds)> updatePlaybackTime;
        std::function<bool()> hasWorkoutThread;
        /// Started, not awaited.
        std::function<void()> persistUnfinishedWorkout;
        /// The finish dialog with this page's finish action; settles once it closed.
        std::function<QFuture<void>(std::function<std::optional<QFuture<void>>()> onFinish)> showFinishWorkoutDialog;
        /// The session's finish (under a progress dialog); none when it did not happen.
        std::function<QFuture<std::optional<WorkoutThread>>()> finishWorkout;
        std::function<QFuture<bool>()> stopWorkout;
        /// Replaces this page with the log of the finished thread.
        std::function<void(const WorkoutThread &thread)> replaceWithLog;
        std::function<void()> pop;
        std::function<double()> storedVolume;
        std::function<void(double)> storeVolume;
        IWakeLock *wakeLock = nullptr;
        /// Where this machine's own media endpoints answer ("http://127.0.0.1:port"); none where there are none.
        std::function<QFuture<std::string>()> ownMediaOrigin;
        followalong::VideoControllerFactory makeController;
        followalong::PageTimerFactory makeTimer;
    };

    explicit FollowAlongVideoPlayerPageViewModel(Services services, QObject *parent = nullptr);
    ~FollowAlongVideoPlayerPageViewModel() override;


    bool hasPlayer() const { return m_hasPlayer; }
    bool initialized() const;
    bool loadFailed() const { return m_loadFailed; }
    bool loading() const { return m_hasPlayer && !m_loadFailed && !initialized(); }
    QObject *mediaPlayer() const { return m_controller ? m_controller->mediaPlayer() : nullptr; }
    double aspectRatio() const;
    bool playing() const { return m_controller && m_controller->isPlaying(); }
    bool buffering() const { return m_buffering; }
    bool controlsVisible() const { return m_controlsVisible; }
    bool volumeSliderVisible() const { return m_volumeSliderVisible; }
    double volume() const { return m_controller ? m_controller->volume() : 0; }
    QString audioIcon() const;
    double playedShare() const;
    double bufferedShare() const;
    bool canSeek() const { return initialized() && m_durationMs >= 1000; }
    QString remainingText() const;
    bool hasChapters() const { return !m_chapters.empty(); }
    QVariantList chapters() const;
    QString activeChapterName() const;
    bool countdownVisible() const { return m_countdown >= 0; }
    int countdownRemaining() const;
    double countdownProgress() const;
    bool finishing() const { return m_finishing; }
    int positionSeconds() const { return static_cast<int>(m_positionMs / 1000); }
    bool endReached() const { return m_endReached; }
    bool isControlsHidePending() const { return m_controlsHide && m_controlsHide->isActive(); }

    Q_INVOKABLE void toggleControls();
    /// The pointer moved over the video: shown, the controls stay a while longer; hidden, they come back, as
    /// a touch on a control would need them to be there first.
    Q_INVOKABLE void pointerMoved();
    Q_INVOKABLE void showControls();
    Q_INVOKABLE void scheduleHideControls();
    Q_INVOKABLE void togglePlayPause();
    Q_INVOKABLE void seekRelative(int seconds);
    /// Seeks to the start of the chapter at the index; one without a start leaves the video as it is.
    Q_INVOKABLE void seekToChapter(int index);
    Q_INVOKABLE void toggleAudio();
    Q_INVOKABLE void onVolumeSliderChanged(double volume);
    Q_INVOKABLE void confirmAndFinish();
    Q_INVOKABLE void back();
    /// A touch or drag on the progress bar at x of a bar of the width.
    Q_INVOKABLE void seekFromTap(double x, double width);
    double barWidth() const { return m_barWidth; }
    void setBarWidth(double width);
    QVariantList chapterLabels() const;
    QVariantList chapterMarkers() const;
    /// Saves the position and lets the video go; the page's closing calls it, a second call does nothing.
    void dispose();

signals:
    void stateChanged();
    void playbackChanged();
    void positionChanged();
    void barChanged();
    void mediaPlayerChanged();
    /// The chapters panel opens.
    void chaptersRequested();

private:
    void initPlayer();
    /// Opens the video at the address, which the playing rule has let through.
    void openVideo(const QUrl &address);
    void refuseAddress(const QUrl &address);
    void startPolling();
    void onPositionTick();
    void onControllerChanged();
    void showEndOfVideoCongrats();
    void scheduleHideVolume();
    QFuture<void> finishAction();
    void refreshPosition();
    std::unique_ptr<followalong::IPageTimer> makeTimer();

    Services m_services;
    bool m_hasPlayer = false;
    std::vector<WorkoutChapter> m_chapters;
    std::vector<WorkoutOverlay> m_overlays;
    std::unique_ptr<followalong::IVideoController> m_controller;
    std::unique_ptr<followalong::IPageTimer> m_polling;
    std::unique_ptr<followalong::IPageTimer> m_controlsHide;
    std::unique_ptr<followalong::IPageTimer> m_volumeHide;
    int64_t m_lastPersistedSecond = 0;
    bool m_endReached = false;
    bool m_finishing = false;
    bool m_loadFailed = false;
    bool m_controlsVisible = true;
    bool m_buffering = false;
    bool m_volumeSliderVisible = false;
    bool m_disposed = false;
    double m_lastAudibleVolume = 1.0;
    int64_t m_positionMs = 0;
    int64_t m_durationMs = 0;
    int m_activeChapter = -1;
    int m_countdown = -1;
    double m_barWidth = 0;
};

} // namespace movara
