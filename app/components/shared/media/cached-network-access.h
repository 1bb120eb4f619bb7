#pragma once

#include <QQmlNetworkAccessManagerFactory>
#include <QString>

namespace movara {

/// Gives every engine's network images one disk cache under the user's cache folder, so pictures shown again
/// (list rows, posters, pictures inside texts) are not fetched again.
class CachedNetworkAccessFactory : public QQmlNetworkAccessManagerFactory {
public:
    /// The cache folder: "images" under the application's cache location.
    static QString cacheDirectory();
    /// One factory for the process: engines keep a pointer to it.
    static CachedNetworkAccessFactory &instance();

    QNetworkAccessManager *create(QObject *parent) override;
};

} // namespace movara
