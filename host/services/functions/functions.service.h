#pragma once

#include "embedding/plugin-registry.h"
#include "host/services/backend/backend-host.h"

#include <memory>

namespace movara::host {

/// The server functions service: method channel "movara/functions", method "call" with {"name", "data"} and
/// an optional "region", which this one back end serves for every region alike,
/// answered with the function's result or its error code and message. The functions run on the back end's
/// worker with the signed-in caller.
class FunctionsService : public std::enable_shared_from_this<FunctionsService> {
public:
    static constexpr const char *kChannel = "movara/functions";

    static std::shared_ptr<FunctionsService> create(embedding::BinaryMessenger &messenger, BackendHost &backend);
    static void registerWith(embedding::PluginRegistrar &registrar);

private:
    explicit FunctionsService(BackendHost &backend) : m_backend(backend) {}
    void call(const ServiceArgs &args, const ServiceReply &reply);
    static const MethodTable<FunctionsService> kMethods;

    BackendHost &m_backend;
};

} // namespace movara::host
