#include "components/shared/media/video-edit-player.h"

#include "components/shared/media/media-rules.singleton.h"

#include <QPromise>
#include <QUrl>

#include <stdexcept>

namespace movara {

QtVideoEditPlayer::QtVideoEditPlayer(QObject *parent) : QObject(parent)
{
    if (MediaRules::hasAudioOutput())
        m_player.setAudioOutput(&m_output);
    const auto changed = [this] {
        if (m_listener)
            m_listener();
    };
    connect(&m_player, &QMediaPlayer::positionChanged, this, changed);
    connect(&m_player, &QMediaPlayer::playbackStateChanged, this, changed);
}

QFuture<void> QtVideoEditPlayer::open(const QString &path)
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    auto settled = std::make_shared<bool>(false);
    const auto settle = [promise, settled](const QString &error) {
        if (*settled)
            return;
        *settled = true;
        if (!error.isEmpty())
            promise->setException(std::make_exception_ptr(std::runtime_error(error.toStdString())));
        promise->finish();
    };
    connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, [settle](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia)
            settle({});
        else if (status == QMediaPlayer::InvalidMedia)
            settle(QStringLiteral("The video cannot be played"));
    });
    connect(&m_player, &QMediaPlayer::errorOccurred, this,
            [settle](QMediaPlayer::Error, const QString &text) { settle(text); });
    m_player.setSource(QUrl::fromLocalFile(path));
    return promise->future();
}

QFuture<void> QtVideoEditPlayer::seekTo(int64_t positionMs)
{
    // Qt's player takes the position at once; the seek counts as done when it is set.
    m_player.setPosition(positionMs);
    QPromise<void> done;
    done.start();
    done.finish();
    return done.future();
}

} // namespace movara
