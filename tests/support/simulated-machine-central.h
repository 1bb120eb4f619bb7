#pragma once

#include "host/services/bluetooth/simulated-fitness-machine.h"
#include "support/simulated-source-central.h"

namespace movara::test {

/// The host's simulated fitness machine as the App's central sees it, on the test's clock: its own timer
/// never fires (the test calls sendSample()).
class SimulatedMachineCentral final : public SimulatedSourceCentral {
public:
    explicit SimulatedMachineCentral(host::SimulatedFitnessMachine::Kind kind = host::SimulatedFitnessMachine::Kind::bike)
        : machine(kind, kNeverMs)
    {
        attach(machine);
    }

    static constexpr const char *kRemoteId = host::SimulatedFitnessMachine::kRemoteId;
    host::SimulatedFitnessMachine machine;

    BleDevice device() const { return BleDevice{kRemoteId, machine.name()}; }

private:
    // The machine's own sample timer, set so far out that it never fires in a test.
    static constexpr int kNeverMs = 24 * 60 * 60 * 1000;
};

} // namespace movara::test
