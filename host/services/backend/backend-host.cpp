#include "host/services/backend/backend-host.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaObject>
#include <QStandardPaths>

namespace movara::host {

BackendHost::BackendHost(const QString &dataDir, QObject *parent) : QObject(parent), m_dataDir(dataDir)
{
}

BackendHost::~BackendHost()
{
    // The stores belong to the worker's thread: close them there, before the worker is joined.
    m_worker.post([this]() { m_documents.reset(); });
}

BackendHost &BackendHost::instance()
{
    static BackendHost *host =
        new BackendHost(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), QCoreApplication::instance());
    return *host;
}

void BackendHost::postToMain(std::function<void()> task)
{
    QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
}

backend::DocumentStore &BackendHost::documents()
{
    if (!m_documents) {
        QDir().mkpath(m_dataDir);
        m_documents = std::make_unique<backend::DocumentStore>(QDir(m_dataDir).filePath("documents.sqlite").toStdString());
    }
    return *m_documents;
}

} // namespace movara::host
