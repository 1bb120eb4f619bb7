#include "components/pages/follow-along-video-player-page/follow-along-video-player-page.view-model.h"

#include "api/media-address.h"
#include "components/pages/follow-along-video-player-page/follow-along-player.rules.h"
#include "components/pages/follow-along-video-player-page/qt-video.controller.h"

#include "models/seconds-text.h"
#include "sdk/wake-lock.client.h"
#include "utils/logging.h"
#include "utils/media-address-rule.h"
#include "utils/when-done.h"

#include <QPointer>
#include <QPromise>

#include <algorithm>

namespace movara {

using namespace followalong;

namespace {

constexpr int kPollMs = 250;
constexpr int kHideMs = 3000;

} // namespace

FollowAlongVideoPlayerPageViewModel::FollowAlongVideoPlayerPageViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    const Workout *workout = m_services.workout ? m_services.workout() : nullptr;
    m_hasPlayer = workout != nullptr;
    if (workout) {
        m_chapters = workout->chapters.value_or(std::vector<WorkoutChapter>{});
        m_overlays = workout->overlays.value_or(std::vector<WorkoutOverlay>{});
    }
    const double stored = m_services.storedVolume ? m_services.storedVolume() : 1.0;
    m_lastAudibleVolume = stored > 0 ? stored : 1.0;
    m_polling = makeTimer();
    m_controlsHide = makeTimer();
    m_volumeHide = makeTimer();
    connect(m_polling.get(), &IPageTimer::timeout, this, &FollowAlongVideoPlayerPageViewModel::onPositionTick);
    connect(m_controlsHide.get(), &IPageTimer::timeout, this, [this] {
        m_controlsVisible = false;
        emit stateChanged();
    });
    connect(m_volumeHide.get(), &IPageTimer::timeout, this, [this] {
        m_volumeSliderVisible = false;
        emit stateChanged();
    });
    refreshPosition();

    if (m_services.wakeLock)
        leaveRunning(this, m_services.wakeLock->toggle(true).then([](bool) {}), "Keeping the screen on");
    initPlayer();
    scheduleHideControls();
}

FollowAlongVideoPlayerPageViewModel::~FollowAlongVideoPlayerPageViewModel()
{
    dispose();
}

std::unique_ptr<IPageTimer> FollowAlongVideoPlayerPageViewModel::makeTimer()
{
    return m_services.makeTimer ? m_services.makeTimer() : std::make_unique<QtPageTimer>();
}

void FollowAlongVideoPlayerPageViewModel::initPlayer()
{
    const Workout *workout = m_services.workout ? m_services.workout() : nullptr;
    if (!workout)
        return;
    const std::optional<std::string> address = workout->workoutVideo ? workout->workoutVideo->videoUrl : std::nullopt;
    // Without an address the loading indicator stays, as for a video that is still on its way.
    if (!address || address->empty())
        return;
    const QUrl url(QString::fromStdString(*address));
    if (isTrustedMediaAddress(url, {})) {
        openVideo(url);
        return;
    }
    // Only this machine's own media endpoints are played over plain http. A stored address of them names the
    // port of the run that wrote it, or only its path: it is played from the endpoints of this run.
    if ((url.scheme() != QLatin1String("http") && !url.isRelative()) || !m_services.ownMediaOrigin) {
        refuseAddress(url);
        return;
    }
    whenDone(
        this, m_services.ownMediaOrigin(),
        [this, url](const std::string &origin) {
            const QUrl current = media::currentMediaAddress(url, QUrl(QString::fromStdString(origin)));
            if (isTrustedMediaAddress(current, origin))
                openVideo(current);
            else
                refuseAddress(url);
        },
        [this, url](const std::exception &error) {
            log().warning(std::string("Where this machine's media answer is not known: ") + error.what());
            refuseAddress(url);
        });
}

void FollowAlongVideoPlayerPageViewModel::refuseAddress(const QUrl &address)
{
    log().warning("The follow-along video is not played from " + address.toDisplayString(QUrl::RemoveQuery).toStdString()
                  + ": only https addresses and this machine's own media are");
    m_loadFailed = true;
    emit stateChanged();
}

void FollowAlongVideoPlayerPageViewModel::openVideo(const QUrl &url)
{
    // The media origin is asked for first: the page may have closed, or the session ended, meanwhile.
    const Workout *workout = m_services.workout ? m_services.workout() : nullptr;
    if (!workout || m_disposed)
        return;
    if (!m_services.makeController) {
        m_loadFailed = true;
        emit stateChanged();
        return;
    }
    const std::optional<int64_t> stored = workout->playbackTime;
    std::unique_ptr<IVideoController> made = m_services.makeController(url);
    IVideoController *controller = made.get();
    QFuture<void> ready = controller->initialize();
    m_controller = std::move(made);
    emit mediaPlayerChanged();
    emit stateChanged();
    whenDone(
        this, std::move(ready),
        [this, controller, stored] {
            if (m_controller.get() != controller)
                return;
            try {
                controller->setVolume(m_services.storedVolume ? m_services.storedVolume() : 1.0);
                const int64_t resume = resumeSecond(stored, wholeSeconds(controller->durationUs()));
                if (resume > 0)
                    controller->seekToMs(resume * 1000);
                controller->play();
            } catch (const std::exception &error) {
                log().warning(std::string("Starting the follow-along video failed: ") + error.what());
                m_loadFailed = true;
                emit stateChanged();
                return;
            }
            m_durationMs = controller->durationUs() / 1000;
            connect(controller, &IVideoController::changed, this,
                    &FollowAlongVideoPlayerPageViewModel::onControllerChanged);
            startPolling();
            emit stateChanged();
            emit playbackChanged();
            emit positionChanged();
            emit barChanged();
            scheduleHideControls();
        },
        [this, controller](const std::exception &error) {
            if (m_controller.get() != controller)
                return;
            log().warning(std::string("Loading the follow-along video failed: ") + error.what());
            m_loadFailed = true;
            emit stateChanged();
        });
}

bool FollowAlongVideoPlayerPageViewModel::initialized() const
{
    return m_controller && m_controller->isInitialized() && !m_loadFailed;
}

double FollowAlongVideoPlayerPageViewModel::aspectRatio() const
{
    const double ratio = m_controller ? m_controller->aspectRatio() : 0;
    return ratio > 0 ? ratio : 16.0 / 9.0;
}

void FollowAlongVideoPlayerPageViewModel::startPolling()
{
    m_polling->stop();
    m_polling->start(kPollMs, true);
}

void FollowAlongVideoPlayerPageViewModel::onPositionTick()
{
    if (!initialized())
        return;
    const int64_t positionMs = m_controller->positionUs() / 1000;
    const int64_t durationMs = m_controller->durationUs() / 1000;
    if (positionMs != m_positionMs || durationMs != m_durationMs) {
        const bool durationChanged = durationMs != m_durationMs;
        m_positionMs = positionMs;
        m_durationMs = durationMs;
        refreshPosition();
        emit positionChanged();
        emit playbackChanged();
        if (durationChanged)
            emit barChanged();
    }
    const int64_t second = wholeSeconds(m_controller->positionUs());
    if (m_services.workout && m_services.workout() && m_services.updatePlaybackTime)
        m_services.updatePlaybackTime(second);
    if (isDueForSave(second, m_lastPersistedSecond)) {
        m_lastPersistedSecond = second;
        if (m_services.persistUnfinishedWorkout)
            m_services.persistUnfinishedWorkout();
    }
    if (m_endReached)
        return;
    if (isAtEnd(second, wholeSeconds(m_controller->durationUs()))) {
        // Set before the question opens, so that the ticks meanwhile do not ask again.
        m_endReached = true;
        showEndOfVideoCongrats();
    }
}

void FollowAlongVideoPlayerPageViewModel::showEndOfVideoCongrats()
{
    m_controller->pause();
    emit playbackChanged();
    confirmAndFinish();
}

void FollowAlongVideoPlayerPageViewModel::onControllerChanged()
{
    if (!m_controller)
        return;
    emit playbackChanged();
    const bool buffering = m_controller->isBuffering();
    if (buffering == m_buffering)
        return;
    m_buffering = buffering;
    if (buffering) {
        m_controlsHide->stop();
        m_controlsVisible = true;
        emit stateChanged();
    } else {
        emit stateChanged();
        scheduleHideControls();
    }
}

void FollowAlongVideoPlayerPageViewModel::refreshPosition()
{
    const int64_t second = m_positionMs / 1000;
    m_activeChapter = activeChapterIndex(m_chapters, second);
    m_countdown = activeCountdownIndex(m_overlays, second);
}

void FollowAlongVideoPlayerPageViewModel::scheduleHideControls()
{
    m_controlsHide->stop();
    if (m_buffering)
        return;
    if (m_controller && m_controller->isPlaying())
        m_controlsHide->start(kHideMs, false);
}

void FollowAlongVideoPlayerPageViewModel::showControls()
{
    if (!m_controlsVisible) {
        m_controlsVisible = true;
        emit stateChanged();
    }
    scheduleHideControls();
}

void FollowAlongVideoPlayerPageViewModel::pointerMoved()
{
    // Every move restarts the hide timer; while buffering or paused the controls stay anyway.
    showControls();
}

void FollowAlongVideoPlayerPageViewModel::toggleControls()
{
    m_controlsVisible = !m_controlsVisible;
    emit stateChanged();
    if (m_controlsVisible)
        scheduleHideControls();
}

void FollowAlongVideoPlayerPageViewModel::togglePlayPause()
{
    if (!m_controller)
        return;
    if (m_controller->isPlaying()) {
        m_controller->pause();
        m_controlsHide->stop();
        m_controlsVisible = true;
        emit stateChanged();
    } else {
        m_controller->play();
        scheduleHideControls();
    }
    emit playbackChanged();
}

void FollowAlongVideoPlayerPageViewModel::seekRelative(int seconds)
{
    if (!m_controller)
        return;
    const int64_t durationMs = m_controller->durationUs() / 1000;
    const int64_t target = std::clamp<int64_t>(m_controller->positionUs() / 1000 + int64_t(seconds) * 1000, 0,
                                               std::max<int64_t>(0, durationMs));
    m_controller->seekToMs(target);
    showControls();
}

void FollowAlongVideoPlayerPageViewModel::seekToChapter(int index)
{
    if (!m_controller || index < 0 || index >= static_cast<int>(m_chapters.size()))
        return;
    const std::optional<int64_t> start = m_chapters[size_t(index)].startTimeInSec;
    if (!start)
        return;
    m_controller->seekToMs(*start * 1000);
    m_controller->play();
    scheduleHideControls();
    emit playbackChanged();
}

void FollowAlongVideoPlayerPageViewModel::seekFromTap(double x, double width)
{
    if (!canSeek())
        return;
    m_controller->seekToMs(followalong::seekFromTap(m_controller->durationUs() / 1000, x, width));
    scheduleHideControls();
}

void FollowAlongVideoPlayerPageViewModel::toggleAudio()
{
    if (!m_controller)
        return;
    const double current = m_controller->volume();
    double next = m_lastAudibleVolume;
    if (current > 0) {
        m_lastAudibleVolume = current;
        next = 0;
    }
    m_controller->setVolume(next);
    if (m_services.storeVolume)
        m_services.storeVolume(next);
    m_volumeSliderVisible = true;
    emit stateChanged();
    emit playbackChanged();
    scheduleHideVolume();
    showControls();
}

void FollowAlongVideoPlayerPageViewModel::onVolumeSliderChanged(double volume)
{
    if (!m_controller)
        return;
    const double clamped = std::clamp(volume, 0.0, 1.0);
    m_controller->setVolume(clamped);
    if (clamped > 0)
        m_lastAudibleVolume = clamped;
    if (m_services.storeVolume)
        m_services.storeVolume(clamped);
    scheduleHideVolume();
    emit playbackChanged();
}

void FollowAlongVideoPlayerPageViewModel::scheduleHideVolume()
{
    m_volumeHide->stop();
    m_volumeHide->start(kHideMs, false);
}

void FollowAlongVideoPlayerPageViewModel::confirmAndFinish()
{
    if (m_finishing || !m_hasPlayer || !m_services.workout || !m_services.workout())
        return;
    if (!m_services.hasWorkoutThread || !m_services.hasWorkoutThread() || !m_services.showFinishWorkoutDialog)
        return;
    if (m_controller) {
        m_controller->pause();
        emit playbackChanged();
    }
    QPointer<FollowAlongVideoPlayerPageViewModel> self(this);
    leaveRunning(this, m_services.showFinishWorkoutDialog([self]() -> std::optional<QFuture<void>> {
        if (!self)
            return QtFuture::makeReadyFuture();
        return self->finishAction();
    }),
                 "The follow-along finish dialog");
}

QFuture<void> FollowAlongVideoPlayerPageViewModel::finishAction()
{
    if (m_finishing || !m_services.finishWorkout)
        return QtFuture::makeReadyFuture();
    m_finishing = true;
    emit stateChanged();
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> done = promise->future();
    const auto settle = [promise] { promise->finish(); };
    whenDone(
        this, m_services.finishWorkout(),
        [this, settle](const std::optional<WorkoutThread> &thread) {
            if (!thread) {
                // The athlete may try again; the video stays where it was paused.
                m_finishing = false;
                emit stateChanged();
                settle();
                return;
            }
            const WorkoutThread finished = *thread;
            whenDone(
                this, m_services.stopWorkout ? m_services.stopWorkout() : QtFuture::makeReadyFuture(true),
                [this, finished, settle](bool) {
                    // The replacement lets go of this page: nothing of it is used afterwards.
                    const auto replace = m_services.replaceWithLog;
                    settle();
                    if (replace)
                        replace(finished);
                },
                [this, settle](const std::exception &error) {
                    log().warning(std::string("Stopping the finished follow-along workout failed: ") + error.what());
                    m_finishing = false;
                    emit stateChanged();
                    settle();
                });
        },
        [this, settle](const std::exception &error) {
            log().warning(std::string("Finishing the follow-along workout failed: ") + error.what());
            m_finishing = false;
            emit stateChanged();
            settle();
        });
    return done;
}

void FollowAlongVideoPlayerPageViewModel::back()
{
    // The pop may let go of this page while it runs.
    const auto pop = m_services.pop;
    if (pop)
        pop();
}

void FollowAlongVideoPlayerPageViewModel::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    m_polling->stop();
    m_controlsHide->stop();
    m_volumeHide->stop();
    if (m_controller) {
        if (m_services.workout && m_services.workout() && m_services.updatePlaybackTime && m_controller->isInitialized())
            m_services.updatePlaybackTime(wholeSeconds(m_controller->positionUs()));
        if (m_services.persistUnfinishedWorkout)
            m_services.persistUnfinishedWorkout();
        disconnect(m_controller.get(), nullptr, this, nullptr);
        m_controller.reset();
        emit mediaPlayerChanged();
    }
    if (m_services.wakeLock)
        leaveRunning(continuationAnchor(), m_services.wakeLock->toggle(false).then([](bool) {}), "Releasing the screen");
}

QString FollowAlongVideoPlayerPageViewModel::audioIcon() const
{
    return QString::fromStdString(followalong::audioIcon(volume()));
}

double FollowAlongVideoPlayerPageViewModel::playedShare() const
{
    return m_durationMs > 0 ? std::clamp(double(m_positionMs) / double(m_durationMs), 0.0, 1.0) : 0.0;
}

double FollowAlongVideoPlayerPageViewModel::bufferedShare() const
{
    if (!m_controller || m_durationMs <= 0)
        return 0;
    return std::clamp(double(m_controller->bufferedEndUs() / 1000) / double(m_durationMs), 0.0, 1.0);
}

QString FollowAlongVideoPlayerPageViewModel::remainingText() const
{
    return QString::fromStdString(formatRemaining(m_durationMs / 1000, m_positionMs / 1000));
}

QVariantList FollowAlongVideoPlayerPageViewModel::chapters() const
{
    QVariantList rows;
    for (size_t i = 0; i < m_chapters.size(); ++i) {
        const WorkoutChapter &chapter = m_chapters[i];
        rows.append(QVariantMap{
            {QStringLiteral("name"), QString::fromStdString(chapter.name.value_or(""))},
            {QStringLiteral("startText"), chapter.startTimeInSec
                                              ? QString::fromStdString(secondsToMMSS(*chapter.startTimeInSec))
                                              : QStringLiteral("--:--")},
            {QStringLiteral("active"), static_cast<int>(i) == m_activeChapter},
        });
    }
    return rows;
}

QString FollowAlongVideoPlayerPageViewModel::activeChapterName() const
{
    if (m_activeChapter < 0)
        return {};
    return QString::fromStdString(m_chapters[size_t(m_activeChapter)].name.value_or(""));
}

int FollowAlongVideoPlayerPageViewModel::countdownRemaining() const
{
    return m_countdown < 0 ? 0 : int(countdownFigures(m_overlays[size_t(m_countdown)], m_positionMs / 1000).remaining);
}

double FollowAlongVideoPlayerPageViewModel::countdownProgress() const
{
    return m_countdown < 0 ? 0 : countdownFigures(m_overlays[size_t(m_countdown)], m_positionMs / 1000).progress;
}

void FollowAlongVideoPlayerPageViewModel::setBarWidth(double width)
{
    if (width == m_barWidth)
        return;
    m_barWidth = width;
    emit barChanged();
}

QVariantList FollowAlongVideoPlayerPageViewModel::chapterLabels() const
{
    const double width = m_barWidth;
    QVariantList labels;
    const int64_t duration = m_durationMs / 1000;
    for (const ChapterMark &mark : selectVisibleLabels(m_chapters, duration, width)) {
        const WorkoutChapter &chapter = m_chapters[size_t(mark.index)];
        labels.append(QVariantMap{{QStringLiteral("x"), labelX(chapter, duration, width)},
                                  {QStringLiteral("name"), QString::fromStdString(chapter.name.value_or(""))}});
    }
    return labels;
}

QVariantList FollowAlongVideoPlayerPageViewModel::chapterMarkers() const
{
    const double width = m_barWidth;
    QVariantList markers;
    for (const ChapterMark &mark : followalong::chapterMarkers(m_chapters, m_durationMs / 1000, width))
        markers.append(mark.x);
    return markers;
}

} // namespace movara
