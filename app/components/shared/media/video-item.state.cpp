#include "components/shared/media/video-item.state.h"

#include "api/media-address.h"
#include "components/shared/media/video-rules.h"
#include "utils/logging.h"

#include <QTimer>

namespace movara {

VideoItemState::VideoItemState(QObject *parent) : QObject(parent)
{
    m_wait = [this](int seconds, std::function<void()> step) { QTimer::singleShot(seconds * 1000, this, std::move(step)); };
}

VideoItemState::~VideoItemState()
{
    if (m_started && !m_plain)
        log().info("VIDEO DISPOSED");
    else if (m_started)
        log().info("VIDEO DISPOSED " + m_url.toStdString());
}

void VideoItemState::setUrl(const QString &url)
{
    if (url == m_url)
        return;
    m_url = url;
    emit urlChanged();
    emit sourceChanged();
    if (!m_started)
        return;
    log().info("VIDEO UPDATE " + url.toStdString());
    // The old player goes first; `failed` and `attempt` stay until the new video has loaded.
    reload();
}

void VideoItemState::setIsLocalFile(bool isLocalFile)
{
    if (isLocalFile == m_isLocalFile)
        return;
    m_isLocalFile = isLocalFile;
    emit sourceChanged();
}

void VideoItemState::setPullZoneDomain(const QString &domain)
{
    if (domain == m_pullZoneDomain)
        return;
    m_pullZoneDomain = domain;
    emit sourceChanged();
    emit viewChanged();
}

void VideoItemState::setPlain(bool plain)
{
    if (plain == m_plain)
        return;
    m_plain = plain;
    emit sourceChanged();
}

QUrl VideoItemState::source() const
{
    if (m_isLocalFile && !m_plain)
        return QUrl::fromLocalFile(m_url);
    if (m_isLocalFile)
        return QUrl(m_url);
    // The player takes its address as it is, past the views' own mapping of media addresses.
    return media::currentMediaAddress(QUrl(m_url));
}

QString VideoItemState::cdnVideoId() const
{
    // A local path is never a CDN video.
    if (m_isLocalFile && !m_plain)
        return {};
    const auto id = video::extractBunnyCdnVideoId(m_url.toStdString(), m_pullZoneDomain.toStdString());
    return id ? QString::fromStdString(*id) : QString();
}

VideoItemState::View VideoItemState::view() const
{
    if (m_loaded && m_playerActive)
        return Player;
    if (m_failed)
        return cdnVideoId().isEmpty() ? Error : Processing;
    return Loading;
}

void VideoItemState::start()
{
    if (m_started)
        return;
    m_started = true;
    log().info("VIDEO INIT " + m_url.toStdString());
    setPlayerActive(true);
}

void VideoItemState::playerLoaded()
{
    if (!m_playerActive || m_loaded)
        return;
    m_loaded = true;
    m_failed = false;
    m_attempt = 0;
    emit viewChanged();
}

void VideoItemState::playerFailed(const QString &error)
{
    if (!m_playerActive || m_loaded)
        return;
    if (m_plain)
        log().warning("VIDEO ERROR " + error.toStdString() + " " + m_url.toStdString());
    else
        log().warning("ERROR INIT PLAYER " + error.toStdString());
    m_failed = true;
    emit viewChanged();
}

void VideoItemState::retry()
{
    const auto step = [this] {
        ++m_attempt;
        m_failed = false;
        emit viewChanged();
        reload();
    };
    const int delay = video::retryDelaySeconds(m_attempt);
    if (delay == 0) {
        step();
        return;
    }
    log().info((m_plain ? "Retrying video player in " : "Retrying player in ") + std::to_string(delay) + "s (attempt "
               + std::to_string(m_attempt) + ")");
    m_wait(delay, step);
}

void VideoItemState::setPlayerActive(bool active)
{
    if (active == m_playerActive)
        return;
    m_playerActive = active;
    emit playerActiveChanged();
    emit viewChanged();
}

void VideoItemState::reload()
{
    m_loaded = false;
    setPlayerActive(false);
    setPlayerActive(true);
    emit viewChanged();
}

} // namespace movara
