#pragma once

#include "embedding/plugin-registry.h"
#include "host/services/backend/backend-host.h"

#include <memory>
#include <optional>
#include <string>

namespace movara::host {

/// The hosted-service client's core in place of the hosted one: it keeps the options of the default app,
/// "[DEFAULT]", that the App initialised first. A later initialisation with the same API key and storage
/// bucket is the same app again; one with others fails with "duplicate-app", as the hosted client does.
///
/// Method channel "movara/core": "initializeApp" {name?, options: {apiKey, appId, messagingSenderId,
/// projectId, storageBucket, ...}} -> {name}.
class CoreService {
public:
    static constexpr const char *kChannel = "movara/core";
    static constexpr const char *kDefaultAppName = "[DEFAULT]";

    static std::shared_ptr<CoreService> create(embedding::BinaryMessenger &messenger, BackendHost &backend);
    static void registerWith(embedding::PluginRegistrar &registrar);

private:
    struct AppOptions {
        std::string apiKey;
        std::string storageBucket;
    };

    void initializeApp(const ServiceArgs &args, const ServiceReply &reply);
    static const MethodTable<CoreService> kMethods;

    std::optional<AppOptions> m_defaultApp;
};

} // namespace movara::host
