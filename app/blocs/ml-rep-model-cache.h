#pragma once

#include "api/media-http.h"
#include "models/pose-estimation/ml-rep-model-spec.model.h"
#include "players/ml-rep-core.h"
#include "utils/static-instance.h"

#include <QByteArray>
#include <QFuture>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace movara {

/// Delivers the bytes of a repetition model: from the App's assets for a bundled model, or downloaded once
/// per version into "ml-rep-models/" under the support folder and checked against the model spec's SHA-256. Every
/// failure is logged and gives none. Only https addresses and the back end's own media address are fetched,
/// and downloaded bytes reach the caller only after their digest matched.
class MlRepModelCache : public QObject, public IModelBytesSource {
public:
    /// The largest model file that is read or downloaded.
    static constexpr qint64 kMaxModelBytes = qint64(16) << 20;
    static constexpr int kDownloadTimeoutMs = 30'000;

    struct Services {
        /// The application support folder.
        QString supportDirectory;
        /// The bytes of a bundled asset; fails when it cannot be read.
        std::function<QByteArray(const std::string &assetPath)> loadAsset;
        std::function<QFuture<media::HttpResponse>(const std::string &url, int timeoutMs)> httpGet;
        /// The origin ("http://127.0.0.1:port") where the back end's media endpoint answers.
        std::function<QFuture<std::string>()> ownMediaOrigin;
    };

    using Instance = StaticInstance<MlRepModelCache>;
    static MlRepModelCache &instance() { return Instance::get(); }

    explicit MlRepModelCache(Services services, QObject *parent = nullptr);

    /// Loads of the same cache key that overlap share one.
    QFuture<std::optional<QByteArray>> ensureBytes(const MlRepModelSpec &spec) override;
    /// The model spec's cache file: its cache key reduced to letters, digits, "_" and "-", and a short digest of the
    /// whole key, inside the cache folder. None when the path would leave the folder.
    std::optional<QString> cacheFile(const MlRepModelSpec &spec) const;
    QString cacheFolder() const;

private:
    QFuture<std::optional<QByteArray>> resolve(const MlRepModelSpec &spec);
    std::optional<QByteArray> loadBundle(const MlRepModelSpec &spec);
    QFuture<std::optional<QByteArray>> loadNetwork(const MlRepModelSpec &spec);
    QFuture<std::optional<QByteArray>> download(const MlRepModelSpec &spec, const std::string &expected,
                                                const std::optional<QString> &file);

    Services m_services;
    std::map<std::string, QFuture<std::optional<QByteArray>>> m_pending;
};

/// The lower-case hexadecimal SHA-256 of the bytes.
std::string sha256Hex(const QByteArray &bytes);

} // namespace movara
