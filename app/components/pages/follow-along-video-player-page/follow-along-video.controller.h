#pragma once

#include <QFuture>
#include <QObject>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>

namespace movara::followalong {

/// The player of one follow-along video, as the page drives it. Times are microseconds, as the page's
/// rules count them; `changed` is notified on every change of what it reports.
class IVideoController : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// Settles once the video is ready to play; fails when it cannot be opened or read.
    virtual QFuture<void> initialize() = 0;
    virtual bool isInitialized() const = 0;
    virtual int64_t positionUs() const = 0;
    virtual int64_t durationUs() const = 0;
    /// The end of the buffered part; 0 when nothing is buffered.
    virtual int64_t bufferedEndUs() const = 0;
    virtual bool isPlaying() const = 0;
    virtual bool isBuffering() const = 0;
    virtual double volume() const = 0;
    /// Width over height; 0 until known.
    virtual double aspectRatio() const = 0;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void seekToMs(int64_t ms) = 0;
    virtual void setVolume(double volume) = 0;
    /// The object the video surface binds to; none where nothing is drawn.
    virtual QObject *mediaPlayer() { return nullptr; }

signals:
    void changed();
};

using VideoControllerFactory = std::function<std::unique_ptr<IVideoController>(const QUrl &address)>;

/// A one-shot timer the page restarts; tests fire it on virtual time.
class IPageTimer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    /// Restarts the timer: any pending run is dropped.
    virtual void start(int ms, bool repeating) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

signals:
    void timeout();
};

using PageTimerFactory = std::function<std::unique_ptr<IPageTimer>()>;

} // namespace movara::followalong
