#pragma once

#include <QAudioOutput>

#include <algorithm>
#include <QFuture>
#include <QMediaPlayer>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace movara {

/// The player of the trimming page, on a file.
class IVideoEditPlayer {
public:
    virtual ~IVideoEditPlayer() = default;
    /// Opens and initialises the file; fails when it cannot be played.
    virtual QFuture<void> open(const QString &path) = 0;
    virtual void setLooping(bool looping) = 0;
    /// Kept between 0 and 1.
    virtual void setVolume(double volume) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    /// Completes when the player stands at the position.
    virtual QFuture<void> seekTo(int64_t positionMs) = 0;
    virtual int64_t positionMs() const = 0;
    virtual bool isPlaying() const = 0;
    /// Called on every change of position or playing state.
    virtual void setListener(std::function<void()> listener) = 0;
    /// The media player a video surface binds to; null when there is none.
    virtual QObject *mediaPlayer() = 0;
};

/// The trimming page's player on Qt Multimedia.
class QtVideoEditPlayer final : public QObject, public IVideoEditPlayer {
    Q_OBJECT
public:
    explicit QtVideoEditPlayer(QObject *parent = nullptr);

    QFuture<void> open(const QString &path) override;
    void setLooping(bool looping) override { m_player.setLoops(looping ? QMediaPlayer::Infinite : QMediaPlayer::Once); }
    void setVolume(double volume) override { m_output.setVolume(float(std::clamp(volume, 0.0, 1.0))); }
    void play() override { m_player.play(); }
    void pause() override { m_player.pause(); }
    QFuture<void> seekTo(int64_t positionMs) override;
    int64_t positionMs() const override { return m_player.position(); }
    bool isPlaying() const override { return m_player.playbackState() == QMediaPlayer::PlayingState; }
    void setListener(std::function<void()> listener) override { m_listener = std::move(listener); }
    QObject *mediaPlayer() override { return &m_player; }

private:
    QMediaPlayer m_player;
    QAudioOutput m_output;
    std::function<void()> m_listener;
};

} // namespace movara
