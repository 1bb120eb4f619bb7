#pragma once

#include "embedding/plugin-registry.h"
#include "host/services/backend/backend-host.h"
#include "host/services/service-kit/service-args.h"
#include "host/services/service-kit/service-worker.h"

#include <filesystem>
#include <memory>
#include <string>

namespace movara::host {

/// A local stand-in for an outside analytics or crash-reporting service: every call on its channel (an
/// event, a user id, a property, a crash log line, a recorded error) is appended as one JSON line
/// {"time", "method", "arguments"} to a file under the back end's "events" folder. Nothing leaves the
/// machine.
class EventLogService {
public:
    static std::shared_ptr<EventLogService> create(embedding::BinaryMessenger &messenger, BackendHost &backend,
                                                   const std::string &channel, const std::string &fileName);

    /// Registration entries: hosted and product analytics, Amplitude, session analytics, crash reporting.
    static void registerAnalytics(embedding::PluginRegistrar &registrar);
    static void registerAmplitude(embedding::PluginRegistrar &registrar);
    static void registerSessionAnalytics(embedding::PluginRegistrar &registrar);
    static void registerCrashReporting(embedding::PluginRegistrar &registrar);

private:
    EventLogService();
    /// Worker: appends the call's line to the file.
    static void append(BackendHost &host, const std::filesystem::path &file, const std::string &method,
                       const ServiceArgs &args);

    /// Shared by every event log of the process, and not the back end's: a start with an account queues its
    /// document reads there at the same time as its analytics calls, and the start waits for those answers.
    std::shared_ptr<OwnServiceWorker> m_worker;
};

} // namespace movara::host
