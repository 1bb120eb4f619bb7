#include "host/services/wake-lock/wake-lock.service.h"

#include "host/services/service-kit/shared-plugin.h"

#include <QCoreApplication>

namespace movara::host {

const MethodTable<WakeLockService> WakeLockService::kMethods = {
    {"toggle", &WakeLockService::toggle},
    {"enabled", &WakeLockService::enabled},
};

std::shared_ptr<WakeLockService> WakeLockService::create(embedding::BinaryMessenger &messenger,
                                                         std::unique_ptr<ScreenSaverInhibitor> inhibitor)
{
    std::shared_ptr<WakeLockService> service(new WakeLockService(std::move(inhibitor)));
    installMethodTable(messenger, kChannel, service, service->m_worker, kMethods);
    return service;
}

void WakeLockService::registerWith(embedding::PluginRegistrar &registrar)
{
    registrar.addPlugin(std::make_unique<SharedPlugin>(
        create(registrar.messenger(), std::make_unique<ScreenSaverInhibitor>(QCoreApplication::applicationName()))));
}

void WakeLockService::toggle(const ServiceArgs &args, const ServiceReply &reply)
{
    reply.success(m_inhibitor->setEnabled(args.flag("enable", false)));
}

void WakeLockService::enabled(const ServiceArgs &, const ServiceReply &reply)
{
    reply.success(m_inhibitor->isEnabled());
}

} // namespace movara::host
