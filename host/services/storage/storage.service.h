#pragma once

#include "embedding/plugin-registry.h"
#include "host/services/backend/backend-host.h"
#include "host/services/storage/media-server-thread.h"

#include <memory>

namespace movara::host {

/// The storage service: starts the media endpoints on loopback and tells the App where they are. Method
/// channel "movara/storage", method "endpoints" answering the base addresses and library ids of the storage
/// zone, its pull zone, the video libraries and their pull zone, the address search ("geocoder": the
/// setting "geocoding/searchBaseUrl" when it names a web address, else the loopback endpoints), and where the
/// organisations' public pages are served ("landingPages", followed by an organisation's id and "/").
class StorageService : public std::enable_shared_from_this<StorageService> {
public:
    static constexpr const char *kChannel = "movara/storage";
    static constexpr const char *kGeocoderSettingKey = "geocoding/searchBaseUrl";
    /// The file in the back end's data folder that keeps the media endpoints' port for the next run.
    static constexpr const char *kPortFileName = "media-endpoint-port";

    static std::shared_ptr<StorageService> create(embedding::BinaryMessenger &messenger, BackendHost &backend);
    static void registerWith(embedding::PluginRegistrar &registrar);

    explicit StorageService(BackendHost &backend);

private:
    void endpoints(const ServiceArgs &args, const ServiceReply &reply);
    static const MethodTable<StorageService> kMethods;

    BackendHost &m_backend;
    MediaServerThread m_server;
    bool m_listening = false;
};

} // namespace movara::host
