#pragma once

#include "components/pages/follow-along-video-player-page/follow-along-video.controller.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QPromise>
#include <QTimer>

#include <memory>

namespace movara::followalong {

/// The follow-along video on Qt Multimedia; the page's video surface binds to its media player.
class QtVideoController final : public IVideoController {
    Q_OBJECT
public:
    explicit QtVideoController(const QUrl &address, QObject *parent = nullptr);
    ~QtVideoController() override;

    QFuture<void> initialize() override;
    bool isInitialized() const override { return m_initialized; }
    int64_t positionUs() const override { return m_player.position() * 1000; }
    int64_t durationUs() const override { return m_player.duration() * 1000; }
    int64_t bufferedEndUs() const override;
    bool isPlaying() const override { return m_player.playbackState() == QMediaPlayer::PlayingState; }
    bool isBuffering() const override { return m_player.mediaStatus() == QMediaPlayer::StalledMedia; }
    double volume() const override { return m_output.volume(); }
    double aspectRatio() const override;
    void play() override { m_player.play(); }
    void pause() override { m_player.pause(); }
    void seekToMs(int64_t ms) override { m_player.setPosition(ms); }
    void setVolume(double volume) override;
    QObject *mediaPlayer() override { return &m_player; }

    /// Non-Qt controllers of tests and this one share the factory's type.
    static VideoControllerFactory factory();

private:
    void settle(const QString &error);

    QUrl m_address;
    QMediaPlayer m_player;
    QAudioOutput m_output;
    std::shared_ptr<QPromise<void>> m_loading;
    bool m_initialized = false;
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
