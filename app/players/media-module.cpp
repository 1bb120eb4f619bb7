#include "players/media-module.h"

#include "players/program-module.h"
#include "utils/logging.h"

#include <QThreadPool>

#include <utility>

namespace movara {

namespace {

class UnplayableMediaPlayback final : public IMediaPlayback {
public:
    explicit UnplayableMediaPlayback(QString reason) : m_reason(std::move(reason)) {}

    void listen(Events events) override { m_events = std::move(events); }
    void setSource(const QUrl &) override
    {
        // The reason first: a listener that settles on the status alone gives its own, vaguer text.
        m_status = Status::invalid;
        if (m_events.failed)
            m_events.failed(m_reason);
        if (m_events.statusChanged)
            m_events.statusChanged(m_status);
    }
    void play() override {}
    void pause() override {}
    void stop() override {}
    void setPositionMs(int64_t) override {}
    int64_t positionMs() const override { return 0; }
    int64_t durationMs() const override { return 0; }
    State state() const override { return State::stopped; }
    Status status() const override { return m_status; }
    QString errorString() const override { return m_status == Status::invalid ? m_reason : QString(); }
    void setLooping(bool) override {}
    int64_t bufferedEndMs() const override { return -1; }
    double bufferProgress() const override { return 0; }
    double volume() const override { return m_volume; }
    void setVolume(double volume) override
    {
        m_volume = volume;
        if (m_events.changed)
            m_events.changed();
    }
    QSize resolution() const override { return {}; }
    QObject *videoOutput() const override { return nullptr; }
    void setVideoOutput(QObject *) override {}
    QObject *player() override { return nullptr; }

private:
    QString m_reason;
    Events m_events;
    Status m_status = Status::noMedia;
    double m_volume = 1;
};

struct LoadedMediaModule {
    const MediaModule *module = nullptr;
    std::string failure;
};

const LoadedMediaModule &mediaModule()
{
    static const LoadedMediaModule loaded = [] {
        LoadedMediaModule made;
        if (const auto entry = reinterpret_cast<MediaModuleEntry>(
                programModuleEntry(QStringLiteral("movara_media"), "movaraMediaModule", made.failure)))
            made.module = entry();
        else
            log().severe(made.failure);
        return made;
    }();
    return loaded;
}

} // namespace

void loadMediaModuleInBackground()
{
    QThreadPool::globalInstance()->start([] { (void)mediaModule(); });
}

std::unique_ptr<IMediaPlayback> makeMediaPlayback(bool withSound)
{
    const LoadedMediaModule &loaded = mediaModule();
    if (!loaded.module)
        return unplayableMediaPlayback(QString::fromStdString(loaded.failure));
    return std::unique_ptr<IMediaPlayback>(loaded.module->makePlayback(withSound));
}

bool machineHasAudioOutput()
{
    const MediaModule *module = mediaModule().module;
    return module && module->hasAudioOutput();
}

QObject *makeVideoSink(QObject *owner, std::function<void(const QImage &)> frameArrived)
{
    const MediaModule *module = mediaModule().module;
    return module ? module->makeVideoSink(owner, std::move(frameArrived)) : nullptr;
}

int64_t bufferedEndMs(const QObject *player)
{
    if (!player)
        return -1;
    const MediaModule *module = mediaModule().module;
    return module ? module->bufferedEndMs(player) : -1;
}

std::unique_ptr<IMediaPlayback> unplayableMediaPlayback(QString reason)
{
    return std::make_unique<UnplayableMediaPlayback>(std::move(reason));
}

} // namespace movara
