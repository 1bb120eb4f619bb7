#include "host/services/data-connect/data-connect.service.h"

#include "backend/dataconnect/relational-store.h"
#include "backend/json.h"

namespace movara::host {

using backend::BackendError;
using backend::Json;

const MethodTable<DataConnectService> DataConnectService::kMethods = {{"execute", &DataConnectService::execute}};

std::shared_ptr<DataConnectService> DataConnectService::create(embedding::BinaryMessenger &messenger, BackendHost &backend)
{
    std::shared_ptr<DataConnectService> service(new DataConnectService(backend));
    installMethodTable(messenger, kChannel, service, backend, kMethods);
    return service;
}

void DataConnectService::registerWith(embedding::PluginRegistrar &registrar)
{
    registrar.addPlugin(std::make_unique<SharedPlugin>(create(registrar.messenger(), BackendHost::instance())));
}

void DataConnectService::execute(const ServiceArgs &args, const ServiceReply &reply)
{
    const std::string operation = args.text("operation");
    const std::string kind = args.text("kind");
    const Json variables = movara::backend::parseBoundedText(args.text("variables"), "invalid-argument");
    const auto *spec = backend::dataconnect::findOperation(operation);
    if (!spec)
        throw BackendError("invalid-argument", "There is no operation " + operation);
    // A query that would write, or a mutation sent as a query, is a client out of step with the catalog.
    if (kind != (spec->isMutation ? "mutation" : "query"))
        throw BackendError("invalid-argument", operation + " is no " + kind);
    BackendHost &backend = m_backend;
    replyFromWorker(m_backend, weak_from_this(), reply, [&backend, operation, variables]() {
        // As JSON text: a map over the channel would lose the key order of the JSON values in the rows.
        return Json(backend.executeRelationalText(operation, variables));
    });
}

} // namespace movara::host
