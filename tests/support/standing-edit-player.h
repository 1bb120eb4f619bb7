#pragma once

#include "components/shared/media/video-edit-player.h"

namespace movara::test_support {

/// A trimming page's player that stands still at its first frame: opening, seeking and the volume succeed at
/// once, and it never plays.
class StandingEditPlayer : public IVideoEditPlayer {
public:
    QFuture<void> open(const QString &) override { return QtFuture::makeReadyFuture(); }
    void setLooping(bool) override {}
    void setVolume(double) override {}
    void play() override {}
    void pause() override {}
    QFuture<void> seekTo(int64_t) override { return QtFuture::makeReadyFuture(); }
    int64_t positionMs() const override { return 0; }
    bool isPlaying() const override { return false; }
    void setListener(std::function<void()>) override {}
    QObject *mediaPlayer() override { return nullptr; }
};

} // namespace movara::test_support
