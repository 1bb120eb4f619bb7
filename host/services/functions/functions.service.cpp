#include "host/services/functions/functions.service.h"

#include "embedding/encodable-json.h"

namespace movara::host {

using backend::BackendError;
using backend::Json;

std::shared_ptr<FunctionsService> FunctionsService::create(embedding::BinaryMessenger &messenger, BackendHost &backend)
{
    std::shared_ptr<FunctionsService> service(new FunctionsService(backend));
    installMethodHandler(messenger, kChannel, service, &FunctionsService::handle);
    return service;
}

void FunctionsService::registerWith(embedding::PluginRegistrar &registrar)
{
    registrar.addPlugin(std::make_unique<SharedPlugin>(create(registrar.messenger(), BackendHost::instance())));
}

void FunctionsService::handle(const embedding::MethodCall &call, const embedding::MethodResult &result)
{
    if (call.method != "call") {
        result.notImplemented();
        return;
    }
    const Json arguments = embedding::encodableToJson(call.arguments);
    const auto name = arguments.find("name");
    if (!arguments.is_object() || name == arguments.end() || !name->is_string()) {
        result.error("invalid-argument", "a call needs the function's name");
        return;
    }
    const Json data = arguments.value("data", Json());
    m_backend.run<Json>(
        [this, function = name->get<std::string>(), data]() {
            return m_backend.functions().call(function, data, m_backend.callerUid());
        },
        [result](Json value) { result.success(embedding::jsonToEncodable(value)); },
        [result](const BackendError &e) { result.error(e.code(), e.what()); });
}

} // namespace movara::host
