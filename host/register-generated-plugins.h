#pragma once

#include "embedding/plugin-registry.h"

#include <array>

/// One native service: the key it registers under and its registration entry. A service whose entry is
/// null still gets its registrar, and nothing is installed with it.
struct NativeServiceRegistration {
    const char *key;
    void (*registerWith)(movara::embedding::PluginRegistrar &registrar);
};

/// Every native service, in the order in which they are registered.
extern const std::array<NativeServiceRegistration, 40> kNativeServiceRegistrations;

/// Registers the native services in their order; runs before the App can send its first message.
void RegisterGeneratedPlugins(movara::embedding::PluginRegistry &registry);
