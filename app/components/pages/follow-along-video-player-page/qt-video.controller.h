#pragma once

#include "components/pages/follow-along-video-player-page/follow-along-player.rules.h"
#include "components/pages/follow-along-video-player-page/follow-along-video.controller.h"

#include "players/media-playback.h"

#include <QElapsedTimer>
#include <QPromise>
#include <QTimer>

#include <memory>
#include <optional>

namespace movara::followalong {

/// The follow-along video on Qt Multimedia; the page's video surface binds to its media player.
class QtVideoController final : public IVideoController {
    Q_OBJECT
public:
    /// On a player of the media module.
    explicit QtVideoController(const QUrl &address, QObject *parent = nullptr);
    QtVideoController(const QUrl &address, std::unique_ptr<IMediaPlayback> playback, QObject *parent = nullptr);
    ~QtVideoController() override;

    QFuture<void> initialize() override;
    bool isInitialized() const override { return m_initialized; }
    int64_t positionUs() const override { return m_startAtMs.value_or(m_player->positionMs()) * 1000; }
    int64_t durationUs() const override { return m_player->durationMs() * 1000; }
    int64_t bufferedEndUs() const override;
    bool isPlaying() const override { return m_playOnceShown || m_player->state() == IMediaPlayback::State::playing; }
    bool isBuffering() const override { return m_player->status() == IMediaPlayback::Status::stalled; }
    double volume() const override { return m_player->volume(); }
    double aspectRatio() const override;
    /// Before the page's video surface is bound, playing waits for it: Qt 6.4's FFmpeg player that starts
    /// without a surface never draws a frame into one bound later and stands still on its first frame.
    void play() override;
    void pause() override;
    /// Before the first play the position is only noted and taken once playing: Qt 6.4's FFmpeg player sought
    /// while stopped and then played now and then reports playing but stands still on the sought frame.
    void seekToMs(int64_t ms) override;
    void setVolume(double volume) override;
    void setLooping(bool looping) override { m_player->setLooping(looping); }
    QObject *mediaPlayer() override { return m_player->player(); }

    /// Non-Qt controllers of tests and this one share the factory's type.
    static VideoControllerFactory factory();

private:
    void settle(const QString &error);
    void startPlaying();
    /// Seeks a stalled video to where it stands, which starts it again.
    void lookForStall();
    /// Seeks the playing video and watches the seek settle.
    void seekPlaying(int64_t ms);
    /// Seeks again a seek that the player undid (see SeekSettleWatch).
    void lookForUndoneSeek();

    void stateChanged(IMediaPlayback::State state);
    void statusChanged(IMediaPlayback::Status status);

    QUrl m_address;
    std::unique_ptr<IMediaPlayback> m_player;
    std::shared_ptr<QPromise<void>> m_loading;
    bool m_initialized = false;
    bool m_playOnceShown = false;
    std::optional<int64_t> m_startAtMs;
    QTimer m_stallLooks;
    PlaybackStallWatch m_stallWatch;
    SeekSettleWatch m_seekWatch;
    QElapsedTimer m_clock;
};

/// The page's timers on the event loop.
class QtPageTimer final : public IPageTimer {
    Q_OBJECT
public:
    explicit QtPageTimer(QObject *parent = nullptr);
    void start(int ms, bool repeating) override;
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    static PageTimerFactory factory();

private:
    QTimer m_timer;
};

} // namespace movara::followalong
