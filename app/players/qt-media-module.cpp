// The Qt Multimedia side of the App's players and video views, built as a module of its own beside the App and
// loaded with the first player or video view (players/media-module.cpp): linked into the App, Qt Multimedia
// with its sound server client and codec libraries would load, and be relocated, with every start.

#include "players/media-playback.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QImage>
#include <QMediaDevices>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QMediaTimeRange>
#include <QVideoFrame>
#include <QVideoSink>

#include <utility>

namespace movara {

namespace {

static_assert(int(IMediaPlayback::State::paused) == int(QMediaPlayer::PausedState));
static_assert(int(IMediaPlayback::Status::invalid) == int(QMediaPlayer::InvalidMedia));
static_assert(int(IMediaPlayback::Status::buffered) == int(QMediaPlayer::BufferedMedia));

int64_t latestBuffered(const QMediaPlayer &player)
{
    const QMediaTimeRange ranges = player.bufferedTimeRange();
    return ranges.isEmpty() ? -1 : ranges.latestTime();
}

class QtMediaPlayback final : public IMediaPlayback {
public:
    explicit QtMediaPlayback(bool withSound)
    {
        if (withSound)
            m_player.setAudioOutput(&m_output);
        const auto tell = [this](std::function<void()> Events::*event) {
            return [this, event] {
                if (m_events.*event)
                    (m_events.*event)();
            };
        };
        QObject::connect(&m_player, &QMediaPlayer::positionChanged, &m_player, tell(&Events::positionChanged));
        QObject::connect(&m_player, &QMediaPlayer::durationChanged, &m_player, tell(&Events::changed));
        QObject::connect(&m_player, &QMediaPlayer::bufferProgressChanged, &m_player, tell(&Events::changed));
        QObject::connect(&m_player, &QMediaPlayer::metaDataChanged, &m_player, tell(&Events::changed));
        QObject::connect(&m_output, &QAudioOutput::volumeChanged, &m_output, tell(&Events::changed));
        QObject::connect(&m_player, &QMediaPlayer::videoOutputChanged, &m_player, tell(&Events::videoOutputChanged));
        QObject::connect(&m_player, &QMediaPlayer::playbackStateChanged, &m_player, [this](QMediaPlayer::PlaybackState state) {
            if (m_events.stateChanged)
                m_events.stateChanged(State(state));
        });
        QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_player, [this](QMediaPlayer::MediaStatus status) {
            if (m_events.statusChanged)
                m_events.statusChanged(Status(status));
        });
        QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &m_player, [this](QMediaPlayer::Error, const QString &message) {
            if (m_events.failed)
                m_events.failed(message);
        });
    }

    ~QtMediaPlayback() override
    {
        // What the player tells while it is taken down reaches nobody: its listener is going too.
        QObject::disconnect(&m_player, nullptr, nullptr, nullptr);
        QObject::disconnect(&m_output, nullptr, nullptr, nullptr);
        m_player.stop();
    }

    void listen(Events events) override { m_events = std::move(events); }
    void setSource(const QUrl &source) override { m_player.setSource(source); }
    void play() override { m_player.play(); }
    void pause() override { m_player.pause(); }
    void stop() override { m_player.stop(); }
    void setPositionMs(int64_t ms) override { m_player.setPosition(ms); }
    int64_t positionMs() const override { return m_player.position(); }
    int64_t durationMs() const override { return m_player.duration(); }
    State state() const override { return State(m_player.playbackState()); }
    Status status() const override { return Status(m_player.mediaStatus()); }
    QString errorString() const override { return m_player.errorString(); }
    void setLooping(bool looping) override { m_player.setLoops(looping ? QMediaPlayer::Infinite : QMediaPlayer::Once); }
    int64_t bufferedEndMs() const override { return latestBuffered(m_player); }
    double bufferProgress() const override { return m_player.bufferProgress(); }
    double volume() const override { return m_output.volume(); }
    void setVolume(double volume) override { m_output.setVolume(static_cast<float>(volume)); }
    QSize resolution() const override { return m_player.metaData().value(QMediaMetaData::Resolution).toSize(); }
    QObject *videoOutput() const override { return m_player.videoOutput(); }
    void setVideoOutput(QObject *output) override { m_player.setVideoOutput(output); }
    QObject *player() override { return &m_player; }

private:
    QMediaPlayer m_player;
    QAudioOutput m_output;
    Events m_events;
};

IMediaPlayback *makePlayback(bool withSound)
{
    return new QtMediaPlayback(withSound);
}

bool hasAudioOutput()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

QObject *makeVideoSink(QObject *owner, std::function<void(const QImage &)> frameArrived)
{
    auto *sink = new QVideoSink(owner);
    // The sink may tell of a frame from the decoder's thread; the frame is turned into an image on the owner's.
    QObject::connect(sink, &QVideoSink::videoFrameChanged, owner,
                     [frameArrived = std::move(frameArrived)](const QVideoFrame &frame) {
                         frameArrived(frame.isValid() ? frame.toImage() : QImage());
                     },
                     Qt::QueuedConnection);
    return sink;
}

int64_t bufferedEndMs(const QObject *player)
{
    const auto *media = qobject_cast<const QMediaPlayer *>(player);
    return media ? latestBuffered(*media) : -1;
}

constexpr MediaModule kModule{makePlayback, hasAudioOutput, makeVideoSink, bufferedEndMs};

} // namespace

} // namespace movara

extern "C" Q_DECL_EXPORT const movara::MediaModule *movaraMediaModule()
{
    return &movara::kModule;
}
