#pragma once

#include "components/pages/follow-along-video-player-page/follow-along-video.controller.h"

#include <QFuture>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace movara::test_support {

/// A video whose position the test moves; it is ready at once unless told to fail.
class FakeVideo final : public followalong::IVideoController {
public:
    int64_t duration = 0;
    int64_t position = 0;
    bool playingNow = false;
    bool bufferingNow = false;
    bool looping = false;
    double level = 1;
    bool failsToOpen = false;
    bool ready = false;
    std::vector<int64_t> seeks;

    QFuture<void> initialize() override
    {
        if (failsToOpen)
            return QtFuture::makeExceptionalFuture<void>(std::make_exception_ptr(std::runtime_error("404")));
        ready = true;
        return QtFuture::makeReadyFuture();
    }
    bool isInitialized() const override { return ready; }
    int64_t positionUs() const override { return position; }
    int64_t durationUs() const override { return duration; }
    int64_t bufferedEndUs() const override { return 0; }
    bool isPlaying() const override { return playingNow; }
    bool isBuffering() const override { return bufferingNow; }
    double volume() const override { return level; }
    double aspectRatio() const override { return 16.0 / 9.0; }
    void play() override { playingNow = true; }
    void pause() override { playingNow = false; }
    void seekToMs(int64_t ms) override
    {
        seeks.push_back(ms);
        position = ms * 1000;
    }
    void setVolume(double volume) override { level = volume; }
    void setLooping(bool value) override { looping = value; }
};

/// A timer that runs only when the test fires it.
class ManualTimer final : public followalong::IPageTimer {
public:
    bool active = false;
    int ms = 0;
    void start(int interval, bool) override
    {
        active = true;
        ms = interval;
    }
    void stop() override { active = false; }
    bool isActive() const override { return active; }
    void fire()
    {
        if (active)
            emit timeout();
    }
};

} // namespace movara::test_support
