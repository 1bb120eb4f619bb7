#include "host/services/functions/functions.service.h"

#include "embedding/encodable-json.h"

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
    if (BackendHost::isWaitingFunction(name)) {
        std::weak_ptr<FunctionsService> weak = weak_from_this();
        m_backend.callWaitingFunction(
            name, data,
            [weak, reply](Json answer) {
                if (weak.lock())
                    reply.success(embedding::jsonToEncodable(answer));
            },
            [weak, reply](const backend::BackendError &error) {
                if (weak.lock())
                    reply.error(error.code(), std::string(error.what()));
            });
        return;
    }
    BackendHost &backend = m_backend;
    replyFromWorker(m_backend, weak_from_this(), reply, [&backend, name, data]() {
        return backend.functions().call(name, data, backend.callerUid());
    });
}

} // namespace movara::host
