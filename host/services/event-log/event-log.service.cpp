#include "host/services/event-log/event-log.service.h"

#include "backend/private-files.h"

#include <QDateTime>
#include <QDir>

#include <filesystem>

namespace movara::host {

using backend::Json;

namespace {

/// The one worker of all event logs while any lives; the last to go runs what is queued and joins it.
std::shared_ptr<OwnServiceWorker> eventLogWorker()
{
    static std::weak_ptr<OwnServiceWorker> shared;
    std::shared_ptr<OwnServiceWorker> worker = shared.lock();
    if (!worker) {
        worker = std::make_shared<OwnServiceWorker>();
        shared = worker;
    }
    return worker;
}

} // namespace

EventLogService::EventLogService(BackendHost &backend, std::string fileName)
    : m_backend(backend), m_worker(eventLogWorker()), m_fileName(std::move(fileName))
{
}

std::shared_ptr<EventLogService> EventLogService::create(embedding::BinaryMessenger &messenger, BackendHost &backend,
                                                         const std::string &channel, const std::string &fileName)
{
    std::shared_ptr<EventLogService> service(new EventLogService(backend, fileName));
    // A sink for whatever its channel carries: every method is recorded, so there is no table to look in.
    std::weak_ptr<EventLogService> weak = service;
    receiveCalls(messenger, channel, service, *service->m_worker, [weak](const ReceivedCall &call, const ServiceReply &reply) {
        if (auto self = weak.lock())
            runServiceCall(call, reply, [&self, &call, &reply](const ServiceArgs &args) { self->record(call.method, args, reply); });
    });
    return service;
}

void EventLogService::registerAnalytics(embedding::PluginRegistrar &registrar)
{
    BackendHost &backend = BackendHost::instance();
    registrar.addPlugin(std::make_unique<SharedPlugin>(
        create(registrar.messenger(), backend, "movara/analytics", "hosted-analytics.jsonl")));
    registrar.addPlugin(std::make_unique<SharedPlugin>(
        create(registrar.messenger(), backend, "movara/product_analytics", "product-analytics.jsonl")));
}

void EventLogService::registerAmplitude(embedding::PluginRegistrar &registrar)
{
    registrar.addPlugin(std::make_unique<SharedPlugin>(create(registrar.messenger(), BackendHost::instance(),
                                                              "movara/amplitude_analytics", "amplitude.jsonl")));
}

void EventLogService::registerSessionAnalytics(embedding::PluginRegistrar &registrar)
{
    registrar.addPlugin(std::make_unique<SharedPlugin>(create(registrar.messenger(), BackendHost::instance(),
                                                              "movara/session_analytics", "session-analytics.jsonl")));
}

void EventLogService::registerCrashReporting(embedding::PluginRegistrar &registrar)
{
    registrar.addPlugin(std::make_unique<SharedPlugin>(create(registrar.messenger(), BackendHost::instance(),
                                                              "movara/crash_reporting", "crash-reporting.jsonl")));
}

void EventLogService::record(const std::string &method, const ServiceArgs &args, const ServiceReply &reply)
{
    const Json line{{"time", QDateTime::currentMSecsSinceEpoch()}, {"method", method}, {"arguments", args.json()}};
    const std::filesystem::path folder = QDir(m_backend.dataDir()).filePath("events").toStdString();
    BackendHost &host = m_backend;
    replyFromWorker(*m_worker, weak_from_this(), reply, [&host, line, file = folder / m_fileName, folder]() {
        host.requireDataFolder();
        backend::privateFiles::makeDirectory(folder);
        backend::privateFiles::append(file, line.dump() + '\n');
        return Json();
    });
}

} // namespace movara::host
