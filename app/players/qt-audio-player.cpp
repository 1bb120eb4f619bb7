#include "players/qt-audio-player.h"

#include "players/media-module.h"

#include <QUrl>

#include <stdexcept>

namespace movara {

QtAudioPlayer::QtAudioPlayer() : QtAudioPlayer(makeMediaPlayback(true)) {}

QtAudioPlayer::QtAudioPlayer(std::unique_ptr<IMediaPlayback> playback) : m_player(std::move(playback))
{
    IMediaPlayback::Events events;
    events.statusChanged = [this](IMediaPlayback::Status status) {
        if (status == IMediaPlayback::Status::endOfMedia)
            settle();
        else if (status == IMediaPlayback::Status::invalid)
            // A sound that cannot be played is a failure also when the player gives no reason.
            settle(m_player->errorString().isEmpty() ? QStringLiteral("the sound cannot be played") : m_player->errorString());
    };
    events.failed = [this](const QString &message) { settle(message); };
    m_player->listen(std::move(events));
}

QtAudioPlayer::~QtAudioPlayer()
{
    settle();
}

void QtAudioPlayer::settle(const QString &error)
{
    const std::shared_ptr<QPromise<void>> playing = std::move(m_playing);
    if (!playing || playing->future().isFinished())
        return;
    if (!error.isEmpty())
        playing->setException(std::make_exception_ptr(std::runtime_error(error.toStdString())));
    playing->finish();
}

QFuture<void> QtAudioPlayer::play(const std::string &source, bool isAsset, double volume)
{
    settle();
    const QUrl url = isAsset ? QUrl(QStringLiteral("qrc:/assets/") + QString::fromStdString(source))
                             : QUrl(QString::fromStdString(source));
    if (!url.isValid())
        throw std::invalid_argument("not an audio address: " + source);
    m_playing = std::make_shared<QPromise<void>>();
    m_playing->start();
    QFuture<void> done = m_playing->future();
    m_player->setVolume(volume);
    m_player->setSource(url);
    m_player->play();
    return done;
}

void QtAudioPlayer::stop()
{
    m_player->stop();
    settle();
}

} // namespace movara
