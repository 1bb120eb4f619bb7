#include "players/qt-audio-player.h"

#include <QUrl>

#include <stdexcept>

namespace movara {

QtAudioPlayer::QtAudioPlayer(QObject *parent) : QObject(parent)
{
    m_player.setAudioOutput(&m_output);
    connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
            settle(status == QMediaPlayer::InvalidMedia ? m_player.errorString() : QString());
    });
    connect(&m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString &message) { settle(message); });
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
    m_output.setVolume(static_cast<float>(volume));
    m_player.setSource(url);
    m_player.play();
    return done;
}

void QtAudioPlayer::stop()
{
    m_player.stop();
    settle();
}

} // namespace movara
