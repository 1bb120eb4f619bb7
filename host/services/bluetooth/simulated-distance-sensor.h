#pragma once

#include "host/services/bluetooth/ble-central-source.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <cstdint>

#include <optional>
#include <string>
#include <vector>

namespace movara::host {

/// A recorded movement of a weight stack: raw sensor distances in millimetres, one per interval.
struct DistanceTrace {
    int intervalMs = 100;
    std::vector<int> distances;
    /// After how many notified distances the link drops once, as a sensor that goes out of range does; none
    /// for a link that holds.
    std::optional<size_t> dropAfter;
    /// How long the stack rests at its last distance after each pass before the trace plays again: an athlete
    /// rests between sets, and a stack that lifted itself again at once would cut every rest short.
    int restBetweenMs = 120'000;

    /// Reads a trace file ({"intervalMs", "distances": [mm], "dropAfter", "restBetweenMs"}); throws
    /// std::runtime_error naming what is wrong.
    static DistanceTrace fromFile(const std::string &path);
};

/// The distance sensor simulated inside the host, behind a central of its own: it advertises "Movara
/// Tavik" with the sensor's vendor service, notifies a trace's distances as little-endian bytes once the
/// start command (0x06) is written, stops on the stop command (0x04), and after its end rests at its last
/// distance for the trace's rest between sets before it plays the trace again, so that set after set can be
/// counted without hardware. A trace that says so drops
/// the link once on its way; a new connection goes on from the distance after the last one notified.
class SimulatedDistanceSensor final : public QObject, public BleCentralSource {
public:
    static constexpr const char *kRemoteId = "00:00:5E:00:53:02";
    static constexpr const char *kName = "Movara Tavik";

    explicit SimulatedDistanceSensor(DistanceTrace trace, QObject *parent = nullptr);

    bool isSupported() const override { return true; }
    std::string adapterState() const override { return "on"; }
    void turnOn() override {}
    void startScan(const std::string &serviceUuid) override;
    void stopScan() override;
    void connect(const std::string &remoteId) override;
    Json discoverServices(const std::string &remoteId) override;
    Bytes read(const std::string &remoteId, const std::string &characteristic) override;
    void setNotify(const std::string &remoteId, const std::string &characteristic, bool enable) override;
    void write(const std::string &remoteId, const std::string &characteristic, const Bytes &value) override;
    void disconnect(const std::string &remoteId) override;

    bool isMeasuring() const { return m_measuring; }
    /// Notifies the trace's next distance, as its timer does; lets a caller on its own clock drive the
    /// sensor. Does nothing unless it is connected, notifying and measuring.
    void sendSample();
    /// The bytes of the next distance notification.
    Bytes sample() const;
    /// Any thread, benchmarks only: when the last distance of any simulated sensor was notified, in
    /// milliseconds of the steady clock; 0 before the first.
    static int64_t lastSampleSentMs() { return s_lastSampleMs; }

private:
    void requireConnected(const std::string &remoteId) const;

    DistanceTrace m_trace;
    QTimer m_samples;
    size_t m_position = 0;
    /// Samples of rest left before the trace plays again.
    size_t m_restLeft = 0;
    size_t m_notified = 0;
    bool m_scanning = false;
    bool m_connected = false;
    bool m_distanceNotifying = false;
    bool m_signalNotifying = false;
    bool m_measuring = false;
    static std::atomic<int64_t> s_lastSampleMs;
};

} // namespace movara::host
