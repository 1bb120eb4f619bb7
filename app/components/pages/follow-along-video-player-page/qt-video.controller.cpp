#include "components/pages/follow-along-video-player-page/qt-video.controller.h"

#include "players/media-module.h"

#include <QSize>

#include <algorithm>
#include <stdexcept>

namespace movara::followalong {

QtVideoController::QtVideoController(const QUrl &address, QObject *parent)
    // Qt 6.4's FFmpeg backend crashes its audio thread on a clip with sound when the machine has no audio
    // output; without one the video plays silently, and the volume is still kept for the pill and slider.
    : QtVideoController(address, makeMediaPlayback(machineHasAudioOutput()), parent)
{
}

QtVideoController::QtVideoController(const QUrl &address, std::unique_ptr<IMediaPlayback> playback, QObject *parent)
    : IVideoController(parent), m_address(address), m_player(std::move(playback))
{
    m_clock.start();
    IMediaPlayback::Events events;
    events.positionChanged = [this] {
        lookForUndoneSeek();
        emit changed();
    };
    events.changed = [this] { emit changed(); };
    events.stateChanged = [this](IMediaPlayback::State state) { stateChanged(state); };
    events.statusChanged = [this](IMediaPlayback::Status status) { statusChanged(status); };
    events.videoOutputChanged = [this] {
        if (m_playOnceShown && m_player->videoOutput()) {
            m_playOnceShown = false;
            startPlaying();
        }
    };
    events.failed = [this](const QString &text) { settle(text.isEmpty() ? QStringLiteral("error") : text); };
    m_player->listen(std::move(events));
    m_stallLooks.setInterval(PlaybackStallWatch::kCheckEveryMs);
    connect(&m_stallLooks, &QTimer::timeout, this, &QtVideoController::lookForStall);
}

void QtVideoController::stateChanged(IMediaPlayback::State state)
{
    emit changed();
    m_stallWatch.forget();
    if (state == IMediaPlayback::State::playing)
        m_stallLooks.start();
    else
        m_stallLooks.stop();
}

void QtVideoController::statusChanged(IMediaPlayback::Status status)
{
    if (status == IMediaPlayback::Status::loaded || status == IMediaPlayback::Status::buffered)
        settle({});
    else if (status == IMediaPlayback::Status::invalid)
        settle(m_player->errorString().isEmpty() ? QStringLiteral("invalid media") : m_player->errorString());
    emit changed();
}

void QtVideoController::lookForStall()
{
    const bool playingBuffered = m_player->state() == IMediaPlayback::State::playing
                                 && m_player->status() == IMediaPlayback::Status::buffered;
    if (!m_stallWatch.stalled(playingBuffered, m_player->positionMs(), m_player->durationMs()))
        return;
    m_stallWatch.forget();
    m_player->setPositionMs(m_player->positionMs());
}

void QtVideoController::seekPlaying(int64_t ms)
{
    // Watched before it is made: the player tells of the new position while seeking.
    const int64_t durationMs = m_player->durationMs();
    m_seekWatch.sought(durationMs > 0 ? std::min(ms, durationMs) : ms, m_clock.elapsed());
    m_player->setPositionMs(ms);
}

void QtVideoController::lookForUndoneSeek()
{
    if (m_player->state() != IMediaPlayback::State::playing)
        return;
    const std::optional<int64_t> again = m_seekWatch.undone(m_player->positionMs(), m_clock.elapsed());
    if (!again)
        return;
    // The renderer that drew the stale frame sleeps until the clock has caught up with the sought frame, and
    // neither a seek nor a pause wakes it: binding the output anew gives the video a renderer of its own. That
    // one starts paused, and only a pause and a play after it set it going.
    m_player->pause();
    if (QObject *output = m_player->videoOutput()) {
        m_player->setVideoOutput(nullptr);
        m_player->setVideoOutput(output);
    }
    seekPlaying(*again);
    m_player->play();
}

QtVideoController::~QtVideoController()
{
    // A page closed while loading leaves nobody waiting.
    settle(QStringLiteral("closed"));
    m_player->stop();
}

QFuture<void> QtVideoController::initialize()
{
    m_loading = std::make_shared<QPromise<void>>();
    m_loading->start();
    QFuture<void> future = m_loading->future();
    m_player->setSource(m_address);
    return future;
}

void QtVideoController::settle(const QString &error)
{
    if (!m_loading)
        return;
    const auto promise = std::exchange(m_loading, nullptr);
    if (error.isEmpty()) {
        m_initialized = true;
    } else {
        promise->setException(std::make_exception_ptr(std::runtime_error(error.toStdString())));
    }
    promise->finish();
}

int64_t QtVideoController::bufferedEndUs() const
{
    if (const int64_t end = m_player->bufferedEndMs(); end >= 0)
        return end * 1000;
    // Backends that report only a share of the buffer.
    return static_cast<int64_t>(m_player->bufferProgress() * static_cast<double>(m_player->durationMs())) * 1000;
}

double QtVideoController::aspectRatio() const
{
    const QSize size = m_player->resolution();
    return size.height() > 0 ? static_cast<double>(size.width()) / size.height() : 0;
}

void QtVideoController::play()
{
    if (!m_player->videoOutput()) {
        m_playOnceShown = true;
        emit changed();
        return;
    }
    startPlaying();
}

void QtVideoController::startPlaying()
{
    m_player->play();
    if (const std::optional<int64_t> start = std::exchange(m_startAtMs, std::nullopt))
        seekPlaying(*start);
}

void QtVideoController::seekToMs(int64_t ms)
{
    if (m_player->state() == IMediaPlayback::State::stopped) {
        m_startAtMs = ms;
        emit changed();
        return;
    }
    m_startAtMs.reset();
    seekPlaying(ms);
}

void QtVideoController::pause()
{
    m_playOnceShown = false;
    m_player->pause();
    emit changed();
}

void QtVideoController::setVolume(double volume)
{
    m_player->setVolume(std::clamp(volume, 0.0, 1.0));
}

VideoControllerFactory QtVideoController::factory()
{
    return [](const QUrl &address) { return std::make_unique<QtVideoController>(address); };
}

QtPageTimer::QtPageTimer(QObject *parent) : IPageTimer(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &IPageTimer::timeout);
}

void QtPageTimer::start(int ms, bool repeating)
{
    m_timer.setSingleShot(!repeating);
    m_timer.start(ms);
}

PageTimerFactory QtPageTimer::factory()
{
    return [] { return std::make_unique<QtPageTimer>(); };
}

} // namespace movara::followalong
