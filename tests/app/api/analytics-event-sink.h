#pragma once

#include "api/backend-clients.h"
#include "fake-services.h"
#include "support/event-loop.h"

#include <string>
#include <vector>

namespace movara::test_support {

/// The hosted analytics service as a local sink for the time it lives: every event the App logs is kept
/// with its name and parameters.
class AnalyticsEventSink {
public:
    AnalyticsEventSink() { backendClients().hostedAnalytics = &m_hosted; }
    ~AnalyticsEventSink() { backendClients() = m_previous; }
    AnalyticsEventSink(const AnalyticsEventSink &) = delete;
    AnalyticsEventSink &operator=(const AnalyticsEventSink &) = delete;

    /// The names of the events logged so far, in order, once they have arrived.
    std::vector<std::string> names()
    {
        drainEvents();
        std::vector<std::string> logged;
        for (const Json &call : m_fake.calls)
            if (call["method"] == "logEvent")
                logged.push_back(call["arguments"]["name"].get<std::string>());
        return logged;
    }
    /// The parameters of the first event of this name; null when there is none.
    Json parameters(const std::string &name)
    {
        drainEvents();
        for (const Json &call : m_fake.calls)
            if (call["method"] == "logEvent" && call["arguments"]["name"] == name)
                return call["arguments"]["parameters"];
        return nullptr;
    }
    /// Forgets the events that have arrived.
    void clear()
    {
        drainEvents();
        m_fake.calls.clear();
    }

private:
    FakeServices m_fake{{"hosted"}, [](const std::string &, const std::string &, const Json &) { return Json(); }};
    ServiceChannel m_hosted{m_fake.app, "hosted"};
    BackendClients m_previous = backendClients();
};

} // namespace movara::test_support
