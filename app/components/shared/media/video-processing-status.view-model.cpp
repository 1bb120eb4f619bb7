#include "components/shared/media/video-processing-status.view-model.h"

#include "components/shared/media/kit-services.singleton.h"
#include "components/shared/media/media-services.h"
#include "utils/logging.h"

#include <QPointer>

namespace movara {

VideoProcessingStatusViewModel::VideoProcessingStatusViewModel(QObject *parent) : QObject(parent) {}

VideoProcessingStatusViewModel::~VideoProcessingStatusViewModel() = default;

void VideoProcessingStatusViewModel::setVideoId(const QString &id)
{
    if (id == m_videoId)
        return;
    m_videoId = id;
    emit videoIdChanged();
}

void VideoProcessingStatusViewModel::start()
{
    if (IDocumentWatcher *documents = KitServices::current().documents())
        start(*documents);
    else
        log().warning("No document service to follow the processing of video " + m_videoId.toStdString());
}

void VideoProcessingStatusViewModel::start(IDocumentWatcher &documents)
{
    if (m_started || m_videoId.isEmpty())
        return;
    m_started = true;
    QPointer<VideoProcessingStatusViewModel> self(this);
    m_subscription = documents.watch(kCollection, m_videoId.toStdString(), [self](bool exists, const Json &data) {
        // A change that arrives after the view is gone, or after it stopped, is dropped.
        if (!self || !self->m_subscription)
            return;
        const Json *status = data.is_object() && data.contains("status") ? &data["status"] : nullptr;
        self->onChange(exists, status && status->is_string() ? QString::fromStdString(status->get<std::string>())
                                                             : QStringLiteral("processing"));
    });
    emit statusChanged();
}

void VideoProcessingStatusViewModel::onChange(bool exists, const QString &status)
{
    if (!exists) {
        m_documentMissing = true;
        stop();
        emit statusChanged();
        return;
    }
    if (status != m_status) {
        log().info("Video processing status: " + status.toStdString());
        m_status = status;
        emit statusChanged();
    }
    if (status == QLatin1String("ready")) {
        stop();
        emit statusChanged();
        emit ready();
    } else if (status == QLatin1String("failed")) {
        stop();
        emit statusChanged();
    }
}

void VideoProcessingStatusViewModel::stop()
{
    // The watcher may be inside its own delivery: let it go after this change.
    auto subscription = std::move(m_subscription);
    m_subscription.reset();
    QMetaObject::invokeMethod(this, [subscription] {}, Qt::QueuedConnection);
}

void VideoProcessingStatusViewModel::tryPlayingAnyway()
{
    emit ready();
}

} // namespace movara
