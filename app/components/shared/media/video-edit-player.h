#pragma once

#include "players/media-playback.h"

#include <QFuture>
#include <QObject>
#include <QPromise>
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
class QtVideoEditPlayer final : public IVideoEditPlayer {
public:
    /// On a player of the media module.
    QtVideoEditPlayer();
    explicit QtVideoEditPlayer(std::unique_ptr<IMediaPlayback> playback);
    ~QtVideoEditPlayer() override;

    QFuture<void> open(const QString &path) override;
    void setLooping(bool looping) override { m_player->setLooping(looping); }
    void setVolume(double volume) override;
    void play() override { m_player->play(); }
    void pause() override { m_player->pause(); }
    QFuture<void> seekTo(int64_t positionMs) override;
    int64_t positionMs() const override { return m_player->positionMs(); }
    bool isPlaying() const override { return m_player->state() == IMediaPlayback::State::playing; }
    void setListener(std::function<void()> listener) override { m_listener = std::move(listener); }
    QObject *mediaPlayer() override { return m_player->player(); }

private:
    void settleOpening(const QString &error);

    std::unique_ptr<IMediaPlayback> m_player;
    std::function<void()> m_listener;
    std::shared_ptr<QPromise<void>> m_opening;
};

} // namespace movara
