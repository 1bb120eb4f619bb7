#include "host/services/event-log/event-log.service.h"

#include "backend/private-files.h"
#include "host/services/service-kit/method-table.h"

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

EventLogService::EventLogService() : m_worker(eventLogWorker()) {}

std::shared_ptr<EventLogService> EventLogService::create(embedding::BinaryMessenger &messenger, BackendHost &backend,
                                                         const std::string &channel, const std::string &fileName)
{
    std::shared_ptr<EventLogService> service(new EventLogService());
    // A sink for whatever its channel carries: every method is recorded, read and written in one turn of the
    // worker, so that a call waits for no turn of the interface thread (the splash and the menu bar being
    // drawn, at a start) before its answer goes back. The worker holds none of the service, which is freed
    // on the interface thread; it writes for the back end, which outlives it.
    BackendHost *host = &backend;
    const std::filesystem::path file =
        std::filesystem::path(QDir(backend.dataDir()).filePath("events").toStdString()) / fileName;
    receiveCalls(
        messenger, channel, service, *service->m_worker,
        // Never runs: every method has its worker answer; only a message that is no call comes this way, and
        // it is refused before it gets here.
        [](const ReceivedCall &, const ServiceReply &reply) { reply.notImplemented(); },
        [host, file](std::string_view method) -> WorkerAnswer {
            return [host, file, method = std::string(method)](const ServiceArgs &args, Json &) {
                return encodeOutcome([&] {
                    append(*host, file, method, args);
                    return Json();
                });
            };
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

void EventLogService::append(BackendHost &host, const std::filesystem::path &file, const std::string &method,
                             const ServiceArgs &args)
{
    const Json line{{"time", QDateTime::currentMSecsSinceEpoch()}, {"method", method}, {"arguments", args.json()}};
    host.requireDataFolder();
    backend::privateFiles::makeDirectory(file.parent_path());
    backend::privateFiles::append(file, line.dump() + '\n');
}

} // namespace movara::host
