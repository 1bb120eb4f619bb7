#include "host/services/core/core.service.h"

#include "embedding/encodable-json.h"

namespace movara::host {

using backend::BackendError;

const MethodTable<CoreService> CoreService::kMethods = {
    {"initializeApp", &CoreService::initializeApp},
};

std::shared_ptr<CoreService> CoreService::create(embedding::BinaryMessenger &messenger, BackendHost &backend)
{
    auto service = std::make_shared<CoreService>();
    installMethodTable(messenger, kChannel, service, backend, kMethods);
    return service;
}

void CoreService::registerWith(embedding::PluginRegistrar &registrar)
{
    registrar.addPlugin(std::make_unique<SharedPlugin>(create(registrar.messenger(), BackendHost::instance())));
}

void CoreService::initializeApp(const ServiceArgs &args, const ServiceReply &reply)
{
    const std::string name = args.optionalText("name").value_or(kDefaultAppName);
    if (name != kDefaultAppName)
        throw BackendError("invalid-argument", "Only the default app can be initialised here, not " + name);
    const ServiceArgs options(embedding::jsonToEncodable(args.map("options")));
    AppOptions requested{options.optionalText("apiKey").value_or(""), options.optionalText("storageBucket").value_or("")};
    if (m_defaultApp && (m_defaultApp->apiKey != requested.apiKey || m_defaultApp->storageBucket != requested.storageBucket))
        throw BackendError("duplicate-app", "A " + name + " app has already been initialised with other options");
    m_defaultApp = std::move(requested);
    reply.success(embedding::jsonToEncodable(backend::Json{{"name", name}}));
}

} // namespace movara::host
