#pragma once

#include "embedding/plugin-registry.h"

#include <memory>

namespace movara::host {

/// Holds a service as its registrar's plugin, the service's one owner; the service's channels hold it
/// weakly, so that nothing answers once the registrar has dropped it.
struct SharedPlugin : embedding::Plugin {
    explicit SharedPlugin(std::shared_ptr<void> service) : service(std::move(service)) {}
    std::shared_ptr<void> service;
};

} // namespace movara::host
