#pragma once

#include "embedding/binary-messenger.h"

#include <string>

namespace movara::embedding {

/// What a native service gets to install its channels.
class PluginRegistrar {
public:
    virtual ~PluginRegistrar() = default;
    virtual BinaryMessenger &messenger() = 0;
};

/// Hands out one registrar per service key.
class PluginRegistry {
public:
    virtual ~PluginRegistry() = default;
    virtual PluginRegistrar &registrarForPlugin(const std::string &key) = 0;
};

} // namespace movara::embedding
