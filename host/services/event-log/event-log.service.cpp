#include "host/services/event-log/event-log.service.h"

#include "embedding/encodable-json.h"

#include <QDateTime>
#include <QDir>

#include <fstream>

namespace movara::host {

using backend::BackendError;
using backend::Json;

std::shared_ptr<EventLogService> EventLogService::create(embedding::BinaryMessenger &messenger, BackendHost &backend,
                                                         const std::string &channel, const std::string &fileName)
{
    std::shared_ptr<EventLogService> service(new EventLogService(backend, fileName));
    installMethodHandler(messenger, channel, service, &EventLogService::handle);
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

void EventLogService::handle(const embedding::MethodCall &call, const embedding::MethodResult &result)
{
    const Json line{{"time", QDateTime::currentMSecsSinceEpoch()},
                    {"method", call.method},
                    {"arguments", embedding::encodableToJson(call.arguments)}};
    const std::string path = QDir(m_backend.dataDir()).filePath("events/" + QString::fromStdString(m_fileName)).toStdString();
    const QString folder = QDir(m_backend.dataDir()).filePath("events");
    m_backend.run<bool>(
        [line, path, folder]() {
            QDir().mkpath(folder);
            std::ofstream out(path, std::ios::app | std::ios::binary);
            out << line.dump() << '\n';
            if (!out)
                throw BackendError("internal", "the event could not be recorded");
            return true;
        },
        [result](bool) { result.success(); }, [result](const BackendError &e) { result.error(e.code(), e.what()); });
}

} // namespace movara::host
