#pragma once

#include <QSize>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>

class QImage;
class QObject;

namespace movara {

/// One media player and its sound output. The App's players drive it; the media module beside the program
/// makes it on Qt Multimedia, so that Qt Multimedia and its sound and codec libraries load with the first
/// player instead of with every start. It has no signals of its own: it tells its events to the functions
/// given to `listen`, on the thread it was made on.
class IMediaPlayback {
public:
    /// As the toolkit's player counts them.
    enum class State { stopped, playing, paused };
    enum class Status { noMedia, loading, loaded, stalled, buffering, buffered, endOfMedia, invalid };

    /// Any of them may be left empty.
    struct Events {
        std::function<void()> positionChanged;
        /// The duration, the buffered part, the metadata or the volume changed.
        std::function<void()> changed;
        std::function<void(State)> stateChanged;
        std::function<void(Status)> statusChanged;
        std::function<void()> videoOutputChanged;
        /// The source cannot be played; the text says why, or is empty when the player does not say.
        std::function<void(const QString &message)> failed;
    };

    virtual ~IMediaPlayback() = default;

    /// Replaces the functions told so far.
    virtual void listen(Events events) = 0;
    virtual void setSource(const QUrl &source) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void setPositionMs(int64_t ms) = 0;
    virtual int64_t positionMs() const = 0;
    virtual int64_t durationMs() const = 0;
    virtual State state() const = 0;
    virtual Status status() const = 0;
    virtual QString errorString() const = 0;
    virtual void setLooping(bool looping) = 0;
    /// The end of the buffered ranges; none (-1) where the player tells only the buffered share.
    virtual int64_t bufferedEndMs() const = 0;
    /// The buffered share, 0 to 1.
    virtual double bufferProgress() const = 0;
    /// 0 to 1, kept also where there is no sound output.
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;
    /// The picture's size as the metadata tells it; empty until known.
    virtual QSize resolution() const = 0;
    virtual QObject *videoOutput() const = 0;
    virtual void setVideoOutput(QObject *output) = 0;
    /// The toolkit's player, for a view's video surface to bind to; null where there is none.
    virtual QObject *player() = 0;
};

/// What the media module offers: the table its entry, `movaraMediaModule`, answers.
struct MediaModule {
    /// A new player; with `withSound` it plays through the default sound output.
    IMediaPlayback *(*makePlayback)(bool withSound);
    /// Whether the machine has a sound output.
    bool (*hasAudioOutput)();
    /// A video sink, owned by `owner`, for a player to send its frames to; each frame is told as an image on
    /// the owner's thread, a null image when the player stops showing one.
    QObject *(*makeVideoSink)(QObject *owner, std::function<void(const QImage &frame)> frameArrived);
    /// The end of what a toolkit player has buffered; -1 for nothing, or for an object that is no player.
    int64_t (*bufferedEndMs)(const QObject *player);
};

using MediaModuleEntry = const MediaModule *(*)();

} // namespace movara
