#pragma once

#include "embedding/binary-messenger.h"

#include <memory>
#include <string>

namespace movara::embedding {

/// A native service object that answers on its channels.
class Plugin {
public:
    virtual ~Plugin() = default;
};

/// What a native service gets to install its channels.
class PluginRegistrar {
public:
    virtual ~PluginRegistrar() = default;
    virtual BinaryMessenger &messenger() = 0;
    /// Keeps a service alive for as long as the registrar; it is destroyed before the messenger it uses.
    virtual void addPlugin(std::unique_ptr<Plugin> plugin) = 0;
};

/// Hands out one registrar per service key.
class PluginRegistry {
public:
    virtual ~PluginRegistry() = default;
    virtual PluginRegistrar &registrarForPlugin(const std::string &key) = 0;
};

} // namespace movara::embedding
