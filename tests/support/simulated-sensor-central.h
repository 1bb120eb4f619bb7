#pragma once

#include "host/services/bluetooth/simulated-distance-sensor.h"
#include "support/simulated-source-central.h"

#include <string>

namespace movara::test {

/// The host's simulated distance sensor as the App's central sees it, on the test's clock: its own timer
/// never fires while the test drives it (playSamples()).
class SimulatedSensorCentral final : public SimulatedSourceCentral {
public:
    explicit SimulatedSensorCentral(host::DistanceTrace trace) : sensor(neverTicking(std::move(trace))) { attach(sensor); }

    /// A committed trace of tools/tavik-traces by its file name.
    static host::DistanceTrace shippedTrace(const std::string &name)
    {
        return host::DistanceTrace::fromFile(std::string(MOVARA_SOURCE_DIR) + "/tools/tavik-traces/" + name);
    }

    host::SimulatedDistanceSensor sensor;

private:
    static host::DistanceTrace neverTicking(host::DistanceTrace trace)
    {
        // The sensor's own timer, set so far out that it never fires in a test.
        trace.intervalMs = 24 * 60 * 60 * 1000;
        return trace;
    }
};

} // namespace movara::test
