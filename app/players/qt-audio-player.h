#pragma once

#include "players/audio-callbacks.h"
#include "players/media-playback.h"

#include <memory>

namespace movara {

/// An audio player on Qt Multimedia: bundle assets from the resources under "/assets", remote files by
/// their address. A new play or a stop settles the sound that was playing.
class QtAudioPlayer : public IAudioPlayer {
public:
    /// On a player of the media module.
    QtAudioPlayer();
    explicit QtAudioPlayer(std::unique_ptr<IMediaPlayback> playback);
    ~QtAudioPlayer() override;

    QFuture<void> play(const std::string &source, bool isAsset, double volume) override;
    void stop() override;

private:
    void settle(const QString &error = {});

    std::unique_ptr<IMediaPlayback> m_player;
    std::shared_ptr<QPromise<void>> m_playing;
};

} // namespace movara
