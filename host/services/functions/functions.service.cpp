#include "host/services/functions/functions.service.h"

namespace movara::host {

using backend::Json;

const MethodTable<FunctionsService> FunctionsService::kMethods = {{"call", &FunctionsService::call}};

std::shared_ptr<FunctionsService> FunctionsService::create(embedding::BinaryMessenger &messenger, BackendHost &backend)
{
    std::shared_ptr<FunctionsService> service(new FunctionsService(backend));
    installMethodTable(messenger, kChannel, service, backend, kMethods);
    return service;
}

void FunctionsService::registerWith(embedding::PluginRegistrar &registrar)
{
    registrar.addPlugin(std::make_unique<SharedPlugin>(create(registrar.messenger(), BackendHost::instance())));
}

void FunctionsService::call(const ServiceArgs &args, const ServiceReply &reply)
{
    const std::string name = args.text("name");
    const Json data = args.value("data");
    BackendHost &backend = m_backend;
    replyFromWorker(m_backend, weak_from_this(), reply, [&backend, name, data]() {
        return backend.functions().call(name, data, backend.callerUid());
    });
}

} // namespace movara::host
