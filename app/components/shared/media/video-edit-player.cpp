#include "components/shared/media/video-edit-player.h"

#include "players/media-module.h"

#include <QPromise>
#include <QUrl>

#include <algorithm>
#include <stdexcept>

namespace movara {

QtVideoEditPlayer::QtVideoEditPlayer() : QtVideoEditPlayer(makeMediaPlayback(machineHasAudioOutput())) {}

QtVideoEditPlayer::QtVideoEditPlayer(std::unique_ptr<IMediaPlayback> playback) : m_player(std::move(playback))
{
    const auto changed = [this] {
        if (m_listener)
            m_listener();
    };
    IMediaPlayback::Events events;
    events.positionChanged = changed;
    events.stateChanged = [changed](IMediaPlayback::State) { changed(); };
    events.statusChanged = [this](IMediaPlayback::Status status) {
        if (status == IMediaPlayback::Status::loaded || status == IMediaPlayback::Status::buffered)
            settleOpening({});
        else if (status == IMediaPlayback::Status::invalid)
            settleOpening(QStringLiteral("The video cannot be played"));
    };
    events.failed = [this](const QString &text) {
        settleOpening(text.isEmpty() ? QStringLiteral("The video cannot be played") : text);
    };
    m_player->listen(std::move(events));
}

QtVideoEditPlayer::~QtVideoEditPlayer()
{
    // A page closed while opening leaves nobody waiting.
    settleOpening(QStringLiteral("closed"));
}

void QtVideoEditPlayer::settleOpening(const QString &error)
{
    const std::shared_ptr<QPromise<void>> opening = std::exchange(m_opening, nullptr);
    if (!opening)
        return;
    if (!error.isEmpty())
        opening->setException(std::make_exception_ptr(std::runtime_error(error.toStdString())));
    opening->finish();
}

QFuture<void> QtVideoEditPlayer::open(const QString &path)
{
    settleOpening(QStringLiteral("opened again"));
    m_opening = std::make_shared<QPromise<void>>();
    m_opening->start();
    QFuture<void> opened = m_opening->future();
    m_player->setSource(QUrl::fromLocalFile(path));
    return opened;
}

void QtVideoEditPlayer::setVolume(double volume)
{
    m_player->setVolume(std::clamp(volume, 0.0, 1.0));
}

QFuture<void> QtVideoEditPlayer::seekTo(int64_t positionMs)
{
    // Qt's player takes the position at once; the seek counts as done when it is set.
    m_player->setPositionMs(positionMs);
    QPromise<void> done;
    done.start();
    done.finish();
    return done.future();
}

} // namespace movara
