#include "blocs/ml-rep-model-cache.h"

#include "utils/logging.h"
#include "utils/media-address-rule.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QUrl>

namespace movara {

namespace {

using Bytes = std::optional<QByteArray>;

QFuture<Bytes> readyBytes(Bytes bytes)
{
    return QtFuture::makeReadyFuture(std::move(bytes));
}

} // namespace

std::string sha256Hex(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

MlRepModelCache::MlRepModelCache(Services services, QObject *parent) : QObject(parent), m_services(std::move(services))
{
}

QString MlRepModelCache::cacheFolder() const
{
    return QDir::cleanPath(m_services.supportDirectory + "/ml-rep-models");
}

std::optional<QString> MlRepModelCache::cacheFile(const MlRepModelSpec &spec) const
{
    // The key is server text: reduced to a safe alphabet, with a digest of the whole key so that two keys
    // reduced alike still get their own files.
    const std::string key = spec.cacheKey();
    std::string name;
    for (unsigned char c : key)
        if (std::isalnum(c) || c == '_' || c == '-')
            name += static_cast<char>(c);
    name += "-" + sha256Hex(QByteArray::fromStdString(key)).substr(0, 12) + ".tflite";
    const QString folder = cacheFolder();
    const QString path = QDir::cleanPath(folder + "/" + QString::fromStdString(name));
    if (!path.startsWith(folder + "/") || QFileInfo(path).absolutePath() != QFileInfo(folder).absoluteFilePath())
        return std::nullopt;
    return path;
}

QFuture<Bytes> MlRepModelCache::ensureBytes(const MlRepModelSpec &spec)
{
    const std::string key = spec.cacheKey();
    if (const auto running = m_pending.find(key); running != m_pending.end())
        return running->second;
    QFuture<Bytes> loading = resolve(spec);
    if (loading.isFinished())
        return loading;
    m_pending[key] = loading;
    QPointer<MlRepModelCache> guard(this);
    return loading.then(QtFuture::Launch::Sync, [guard, key](QFuture<Bytes> done) -> Bytes {
        if (guard)
            guard->m_pending.erase(key);
        try {
            return done.result();
        } catch (...) {
            return std::nullopt;
        }
    });
}

QFuture<Bytes> MlRepModelCache::resolve(const MlRepModelSpec &spec)
{
    if (spec.modelSource == ModelSource::bundle)
        return readyBytes(loadBundle(spec));
    return loadNetwork(spec);
}

Bytes MlRepModelCache::loadBundle(const MlRepModelSpec &spec)
{
    if (!spec.modelAssetPath) {
        log().warning("[MlRepModelCache] bundle spec " + spec.exerciseKey + " has no modelAssetPath");
        return std::nullopt;
    }
    try {
        return m_services.loadAsset(*spec.modelAssetPath);
    } catch (const std::exception &e) {
        log().warning("[MlRepModelCache] bundle load " + *spec.modelAssetPath + " failed: " + e.what());
        return std::nullopt;
    }
}

QFuture<Bytes> MlRepModelCache::loadNetwork(const MlRepModelSpec &spec)
{
    if (!spec.modelSha256) {
        log().warning("[MlRepModelCache] network spec " + spec.exerciseKey + " missing modelSha256");
        return readyBytes(std::nullopt);
    }
    const std::string expected = *spec.modelSha256;
    const std::optional<QString> file = cacheFile(spec);
    if (!file)
        log().warning("[MlRepModelCache] no cache file for " + spec.exerciseKey + ": the key leaves the folder");
    if (file && QFileInfo::exists(*file)) {
        QFile stored(*file);
        if (stored.size() > kMaxModelBytes) {
            log().warning("[MlRepModelCache] disk read failed: the file is too large — re-downloading");
        } else if (!stored.open(QIODevice::ReadOnly)) {
            log().warning("[MlRepModelCache] disk read failed: " + stored.errorString().toStdString()
                          + " — re-downloading");
        } else {
            const QByteArray bytes = stored.readAll();
            const std::string digest = sha256Hex(bytes);
            if (digest == expected)
                return readyBytes(bytes);
            log().warning("[MlRepModelCache] disk sha mismatch for " + spec.exerciseKey + " (have " + digest
                          + ", want " + expected + ") — re-downloading");
        }
    }
    if (!spec.modelUrl || spec.modelUrl->empty()) {
        log().warning("[MlRepModelCache] no signed URL for " + spec.exerciseKey);
        return readyBytes(std::nullopt);
    }
    const QUrl url(QString::fromStdString(*spec.modelUrl), QUrl::StrictMode);
    if (url.isValid() && url.scheme() == "https")
        return download(spec, expected, file);
    if (!url.isValid() || url.scheme() != "http" || !m_services.ownMediaOrigin) {
        log().warning("[MlRepModelCache] refusing " + spec.exerciseKey + " address: neither https nor the media endpoint");
        return readyBytes(std::nullopt);
    }
    QPointer<MlRepModelCache> guard(this);
    return m_services.ownMediaOrigin()
        .then(QtFuture::Launch::Sync,
              [guard, spec, expected, file, url](QFuture<std::string> known) -> QFuture<Bytes> {
                  std::string own;
                  try {
                      own = known.result();
                  } catch (const std::exception &) {
                  }
                  if (!guard || !isTrustedMediaAddress(url, own)) {
                      log().warning("[MlRepModelCache] refusing " + spec.exerciseKey
                                    + " address: neither https nor the media endpoint");
                      return readyBytes(std::nullopt);
                  }
                  return guard->download(spec, expected, file);
              })
        .unwrap();
}

QFuture<Bytes> MlRepModelCache::download(const MlRepModelSpec &spec, const std::string &expected,
                                         const std::optional<QString> &file)
{
    const std::string key = spec.exerciseKey;
    QFuture<media::HttpResponse> answer;
    try {
        answer = m_services.httpGet(*spec.modelUrl, kDownloadTimeoutMs);
    } catch (...) {
        answer = QtFuture::makeExceptionalFuture<media::HttpResponse>(std::current_exception());
    }
    const QString folder = cacheFolder();
    return answer.then(QtFuture::Launch::Sync, [key, expected, file, folder](QFuture<media::HttpResponse> done) -> Bytes {
        media::HttpResponse response;
        try {
            response = done.result();
        } catch (const std::exception &e) {
            log().warning("[MlRepModelCache] download " + key + " failed: " + e.what());
            return std::nullopt;
        }
        if (response.status != 200) {
            log().warning("[MlRepModelCache] download " + key + " HTTP " + std::to_string(response.status));
            return std::nullopt;
        }
        if (response.body.size() > kMaxModelBytes) {
            log().warning("[MlRepModelCache] download " + key + " failed: larger than 16 MiB");
            return std::nullopt;
        }
        const std::string digest = sha256Hex(response.body);
        if (digest != expected) {
            log().warning("[MlRepModelCache] download sha mismatch for " + key + " (have " + digest + ", want "
                          + expected + ") — rejecting");
            return std::nullopt;
        }
        if (file) {
            QSaveFile out(*file);
            if (!QDir().mkpath(folder) || !out.open(QIODevice::WriteOnly) || out.write(response.body) != response.body.size()
                || !out.commit())
                log().warning("[MlRepModelCache] write failed (returning in-memory): " + out.errorString().toStdString());
        }
        return response.body;
    });
}

} // namespace movara
