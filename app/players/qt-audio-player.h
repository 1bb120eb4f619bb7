#pragma once

#include "players/audio-callbacks.h"

#include <QAudioOutput>
#include <QMediaPlayer>

#include <memory>

namespace movara {

/// An audio player on Qt Multimedia: bundle assets from the resources under "/assets", remote files by
/// their address. A new play or a stop settles the sound that was playing.
class QtAudioPlayer : public QObject, public IAudioPlayer {
    Q_OBJECT
public:
    explicit QtAudioPlayer(QObject *parent = nullptr);
    ~QtAudioPlayer() override;

    QFuture<void> play(const std::string &source, bool isAsset, double volume) override;
    void stop() override;

private:
    void settle(const QString &error = {});

    QMediaPlayer m_player;
    QAudioOutput m_output;
    std::shared_ptr<QPromise<void>> m_playing;
};

} // namespace movara
