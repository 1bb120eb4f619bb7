#include "components/shared/media/mistake-frame-image.view-model.h"

#include "components/shared/media/kit-services.singleton.h"
#include "components/shared/media/media-services.h"
#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara {

MistakeFrameImageViewModel::MistakeFrameImageViewModel(QObject *parent) : QObject(parent) {}

void MistakeFrameImageViewModel::setStorageUrl(const QString &url)
{
    if (url == m_storageUrl)
        return;
    m_storageUrl = url;
    emit storageUrlChanged();
    if (!m_started)
        return;
    m_downloadUrl.clear();
    m_failed = false;
    emit stateChanged();
    resolve();
}

void MistakeFrameImageViewModel::start()
{
    if (IStorageDownloadUrls *storage = KitServices::current().storage()) {
        start(*storage);
        return;
    }
    log().warning("Error resolving Mistake Frame URL: no storage service");
    m_started = true;
    m_failed = true;
    emit stateChanged();
}

void MistakeFrameImageViewModel::start(IStorageDownloadUrls &storage)
{
    if (m_started)
        return;
    m_started = true;
    m_storage = &storage;
    resolve();
}

void MistakeFrameImageViewModel::resolve()
{
    if (!m_storage) {
        m_failed = true;
        emit stateChanged();
        return;
    }
    // Only the answer for the address shown counts; an earlier one that arrives late is dropped.
    const int generation = ++m_generation;
    whenDone(this, m_storage->downloadUrl(m_storageUrl.toStdString()),
        [this, generation](const std::string &url) {
            if (generation != m_generation)
                return;
            m_downloadUrl = QUrl(QString::fromStdString(url));
            emit stateChanged();
        },
        [this, generation](const std::exception &error) {
            log().warning(std::string("Error resolving Mistake Frame URL: ") + error.what());
            if (generation != m_generation)
                return;
            m_failed = true;
            emit stateChanged();
        });
}

} // namespace movara
