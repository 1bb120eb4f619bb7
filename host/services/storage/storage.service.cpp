#include "host/services/storage/storage.service.h"

#include "backend/landing/landing-site.h"
#include "embedding/encodable-json.h"
#include "host/services/storage/landing-site-pages.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QUrl>

namespace movara::host {

const MethodTable<StorageService> StorageService::kMethods = {{"endpoints", &StorageService::endpoints}};

StorageService::StorageService(BackendHost &backend)
    : m_backend(backend), m_server(backend.media(), [&backend]() { return backend.claimDataFolder(); }, landingSitePages(backend))
{
}

std::shared_ptr<StorageService> StorageService::create(embedding::BinaryMessenger &messenger, BackendHost &backend)
{
    auto service = std::make_shared<StorageService>(backend);
    // Signed addresses that functions issue name the endpoints, so they listen from the start. The App keeps
    // addresses of the media (a running follow-along workout holds its video's), so the endpoints take the port
    // of the last run again while it is free: a workout continued after a restart still plays.
    QFile lastPort(QDir(backend.dataDir()).filePath(QLatin1String(kPortFileName)));
    const quint16 preferred = lastPort.open(QIODevice::ReadOnly) ? quint16(lastPort.readAll().trimmed().toUInt()) : 0;
    lastPort.close();
    const quint16 port = service->m_server.start(preferred);
    service->m_listening = port != 0;
    if (port != 0 && port != preferred && QDir().mkpath(backend.dataDir()) && lastPort.open(QIODevice::WriteOnly | QIODevice::Truncate))
        lastPort.write(QByteArray::number(port));
    installMethodTable(messenger, kChannel, service, backend, kMethods);
    return service;
}

void StorageService::registerWith(embedding::PluginRegistrar &registrar)
{
    registrar.addPlugin(std::make_unique<SharedPlugin>(create(registrar.messenger(), BackendHost::instance())));
}

void StorageService::endpoints(const ServiceArgs &, const ServiceReply &reply)
{
    if (!m_listening)
        throw backend::BackendError(backend::errorCodes::unavailable, "the media endpoints could not listen");
    backend::Json endpoints = m_backend.media().endpoints();
    endpoints["landingPages"] = backend::landing::LandingSite::siteAddress(m_backend.media().baseAddress());
    // Another address search (a Nominatim server of one's own) can be named in the settings; only a web
    // address is taken, so that a setting cannot point the App at a file or another scheme.
    const QUrl geocoder(QSettings().value(QLatin1String(kGeocoderSettingKey)).toString(), QUrl::StrictMode);
    if (geocoder.isValid() && (geocoder.scheme() == QLatin1String("https") || geocoder.scheme() == QLatin1String("http")) &&
        !geocoder.host().isEmpty())
        endpoints["geocoder"] = geocoder.toString(QUrl::StripTrailingSlash).toStdString();
    reply.success(embedding::jsonToEncodable(endpoints));
}

} // namespace movara::host
