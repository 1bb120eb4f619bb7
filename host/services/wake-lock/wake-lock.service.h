#pragma once

#include "embedding/plugin-registry.h"
#include "host/services/service-kit/method-table.h"
#include "host/services/service-kit/service-worker.h"
#include "host/services/wake-lock/screen-saver-inhibitor.h"

#include <memory>

namespace movara::host {

/// Keeps the screen on while the App asks for it (a running workout).
///
/// Method channel "movara/wake_lock": "toggle" {enable: bool} -> whether the screen is kept on now;
/// "enabled" -> the same without a change.
class WakeLockService {
public:
    static constexpr const char *kChannel = "movara/wake_lock";

    static std::shared_ptr<WakeLockService> create(embedding::BinaryMessenger &messenger,
                                                   std::unique_ptr<ScreenSaverInhibitor> inhibitor);
    static void registerWith(embedding::PluginRegistrar &registrar);

private:
    explicit WakeLockService(std::unique_ptr<ScreenSaverInhibitor> inhibitor) : m_inhibitor(std::move(inhibitor)) {}
    void toggle(const ServiceArgs &args, const ServiceReply &reply);
    void enabled(const ServiceArgs &args, const ServiceReply &reply);
    static const MethodTable<WakeLockService> kMethods;

    std::unique_ptr<ScreenSaverInhibitor> m_inhibitor;
    // Last, so that a call still running ends before the inhibitor goes away.
    OwnServiceWorker m_worker;
};

} // namespace movara::host
