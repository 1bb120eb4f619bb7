#pragma once

#include "host/services/bluetooth/ble-central-source.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <optional>
#include <string>

namespace movara::host {

/// A fitness machine simulated inside the host, behind a central of its own: it advertises the fitness
/// machine service, answers the Feature read with the bits of its kind, notifies one data sample per
/// interval in the standard's byte layout, acknowledges Control Point writes and follows the resistance and
/// power it is told in its next samples; paused, it counts neither time nor distance until it is resumed. Lets every page and state machine run without a radio.
class SimulatedFitnessMachine final : public QObject, public BleCentralSource {
public:
    enum class Kind { bike, treadmill, rower };

    static constexpr const char *kRemoteId = "00:00:5E:00:53:01";

    explicit SimulatedFitnessMachine(Kind kind, int sampleIntervalMs = 1000, QObject *parent = nullptr);

    /// "simulated-bike", "simulated-treadmill", "simulated-rower"; none for any other text.
    static std::optional<Kind> kindFromSetting(const std::string &setting);
    std::string name() const;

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

    /// The next data notification's bytes.
    Bytes sample() const;
    int resistanceLevel() const { return m_resistanceTenths / 10; }
    int targetPower() const { return m_targetPower; }
    bool isPaused() const { return m_paused; }
    /// Moves the machine on by one sample interval and notifies that sample, as its timer does; lets a
    /// caller on its own clock drive the machine. Does nothing until it is connected and notifying.
    void sendSample();
    /// Any thread, tests only: every simulated machine that is connected loses its link at its next sample, as
    /// one that went out of the radio's range would; it then waits to be found and connected again.
    static void loseLinkAtNextSample();
    /// Any thread, benchmarks only: when the last sample of any simulated machine was notified, in
    /// milliseconds of the steady clock; 0 before the first.
    static int64_t lastSampleSentMs() { return s_lastSampleMs; }

private:
    /// Stops the samples and reports the link gone.
    void dropLink();
    void requireConnected(const std::string &remoteId) const;
    std::string dataCharacteristic() const;
    void notify(const std::string &characteristic, const Bytes &value) const;

    Kind m_kind;
    QTimer m_samples;
    bool m_scanning = false;
    bool m_connected = false;
    bool m_dataNotifying = false;
    bool m_controlNotifying = false;
    int m_resistanceTenths = 50;
    int m_targetPower = 0;
    int m_seconds = 0;
    double m_distanceMetres = 0;
    bool m_paused = false;
    static std::atomic<bool> s_loseLink;
    static std::atomic<int64_t> s_lastSampleMs;
};

} // namespace movara::host
