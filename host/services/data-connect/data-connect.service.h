#pragma once

#include "embedding/plugin-registry.h"
#include "host/services/backend/backend-host.h"

#include <memory>

namespace movara::host {

/// The relational database service: method channel "movara/data-connect", method "execute" with
/// {"operation", "kind" ("query" or "mutation"), "variables" (JSON text)}, answered with the JSON text of the
/// operation's data object, or an error with the shared codes. Both travel as text so that the JSON values in
/// them keep their key order. Operations run on the back end's worker as the signed-in caller.
class DataConnectService : public std::enable_shared_from_this<DataConnectService> {
public:
    static constexpr const char *kChannel = "movara/data-connect";

    static std::shared_ptr<DataConnectService> create(embedding::BinaryMessenger &messenger, BackendHost &backend);
    static void registerWith(embedding::PluginRegistrar &registrar);

private:
    explicit DataConnectService(BackendHost &backend) : m_backend(backend) {}
    void execute(const ServiceArgs &args, const ServiceReply &reply);
    static const MethodTable<DataConnectService> kMethods;

    BackendHost &m_backend;
};

} // namespace movara::host
