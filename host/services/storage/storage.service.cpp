#include "host/services/storage/storage.service.h"

#include "embedding/encodable-json.h"

#include <QSettings>
#include <QUrl>

namespace movara::host {

const MethodTable<StorageService> StorageService::kMethods = {{"endpoints", &StorageService::endpoints}};

StorageService::StorageService(BackendHost &backend)
    : m_backend(backend), m_server(backend.media(), [&backend]() { return backend.claimDataFolder(); })
{
}

std::shared_ptr<StorageService> StorageService::create(embedding::BinaryMessenger &messenger, BackendHost &backend)
{
    auto service = std::make_shared<StorageService>(backend);
    // Signed addresses that functions issue name the endpoints, so they listen from the start.
    service->m_listening = service->m_server.start();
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
    // Another address search (a Nominatim server of one's own) can be named in the settings; only a web
    // address is taken, so that a setting cannot point the App at a file or another scheme.
    const QUrl geocoder(QSettings().value(QLatin1String(kGeocoderSettingKey)).toString(), QUrl::StrictMode);
    if (geocoder.isValid() && (geocoder.scheme() == QLatin1String("https") || geocoder.scheme() == QLatin1String("http")) &&
        !geocoder.host().isEmpty())
        endpoints["geocoder"] = geocoder.toString(QUrl::StripTrailingSlash).toStdString();
    reply.success(embedding::jsonToEncodable(endpoints));
}

} // namespace movara::host
