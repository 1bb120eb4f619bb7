#include "components/shared/media/cached-network-access.h"

#include "components/shared/media/picture-load-warnings.h"
#include "components/shared/media/shipped-default-pictures.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QStandardPaths>

namespace movara {

namespace {

// Enough for a few hundred pictures at display size; the cache drops the oldest beyond it.
constexpr qint64 kImageCacheBytes = 200LL * 1024 * 1024;

// Pictures at an address do not change (uploads get new addresses), so a cached copy is used without asking
// the server again. The App's default pictures that records name by an outside address are read from the
// shipped ones.
class CachePreferringAccessManager : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &original, QIODevice *data) override
    {
        QNetworkRequest request(original);
        if (op == GetOperation) {
            request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
            if (const auto shipped = shippedDefaultPicture(request.url()))
                request.setUrl(*shipped);
        }
        return QNetworkAccessManager::createRequest(op, request, data);
    }
};

} // namespace

QString CachedNetworkAccessFactory::cacheDirectory()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath(QStringLiteral("images"));
}

CachedNetworkAccessFactory &CachedNetworkAccessFactory::instance()
{
    static CachedNetworkAccessFactory factory;
    return factory;
}

QNetworkAccessManager *CachedNetworkAccessFactory::create(QObject *parent)
{
    // Called on the engine's loader threads: everything made here belongs to the manager.
    auto *manager = new CachePreferringAccessManager(parent);
    auto *cache = new QNetworkDiskCache(manager);
    cache->setCacheDirectory(cacheDirectory());
    cache->setMaximumCacheSize(kImageCacheBytes);
    manager->setCache(cache);
    // A picture the network could not give is shown without it, and its warning is told as such.
    PictureLoadFailures::instance().watch(*manager);
    return manager;
}

} // namespace movara
