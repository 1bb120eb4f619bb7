#include "blocs/ble.state.h"

#include "blocs/tavik-protocol.h"
#include "blocs/tavik.state.h"
#include "utils/future-start.h"
#include "utils/logging.h"
#include "utils/preferences.interface.h"
#include "utils/when-done.h"

#include <QPointer>
#include <QString>

#include <algorithm>
#include <chrono>

namespace movara {

namespace {

using namespace std::chrono_literals;

constexpr auto kScanWindow = 10s;
constexpr auto kConnectTimeout = 15s;

constexpr const char *kNotSupported = "Bluetooth not supported by this device";
constexpr const char *kNotConnected = "Not connected to device";

bool sameUuid(const std::string &uuid, const char *expected)
{
    return QString::fromStdString(uuid).toLower() == QLatin1String(expected);
}

void settle(const std::shared_ptr<QPromise<void>> &promise)
{
    if (!promise->future().isFinished())
        promise->finish();
}

/// Sends one command to the sensor over `write`: `taken` runs once the sensor took it, `refused` with the
/// reason when it could not be sent (`linked` false: there is no sensor to send it to).
QFuture<void> sendCommand(QObject *context, bool linked, const std::function<QFuture<void>()> &write,
                          const std::function<void()> &taken, const std::function<void(const std::string &)> &refused)
{
    auto promise = startedPromise<void>();
    if (!linked) {
        refused(kNotConnected);
        settle(promise);
        return promise->future();
    }
    whenDone(
        context, failedOnThrow(write),
        [promise, taken] {
            taken();
            settle(promise);
        },
        [promise, refused](const std::exception &error) {
            refused(error.what());
            settle(promise);
        });
    return promise->future();
}

} // namespace

/// One auto-connect scan: its window, its subscription to the scan results and who waits for its end.
struct BleState::Scan {
    std::shared_ptr<QPromise<void>> promise = startedPromise<void>();
    QMetaObject::Connection results;
    bool active = true;
    /// A sensor of the name that is not the remembered one, taken only when the window closes without it.
    std::optional<BleDevice> otherSensor;
};

BleState::BleState(Services services, QObject *parent)
    : DistanceSensorLink(parent), m_services(std::move(services)), m_central(*m_services.central)
{
    QObject::connect(&m_central, &IBluetoothCentral::valueNotified, this, &BleState::onValue);
    QObject::connect(&m_central, &IBluetoothCentral::connectionChanged, this, &BleState::onConnectionChanged);
}

BleState::~BleState()
{
    for (const auto &waiting : m_waitingStarts)
        settle(waiting);
    if (m_scan)
        settle(m_scan->promise);
}

DistanceSensorLink::State BleState::state() const
{
    if (m_isConnected)
        return State::connected;
    return m_isConnecting || m_isScanning ? State::connecting : State::disconnected;
}

void BleState::setError(std::optional<std::string> error)
{
    if (error)
        log().warning("BleState: " + *error);
    m_errorMessage = std::move(error);
    emit errorPublished(m_errorMessage);
}

void BleState::setConnecting(bool connecting)
{
    m_isConnecting = connecting;
    emit stateChanged();
}

void BleState::onUserChanged()
{
    if (!m_initialized && m_services.sensorAllowed())
        initTavik();
}

void BleState::initTavik()
{
    if (m_initialized)
        return;
    m_initialized = true;
    whenDone(
        this, initializeBluetooth(),
        [this] { loadRememberedDevice([this] { leaveRunning(this, autoConnectToMovaraTavik(), "Connecting the distance sensor"); }); },
        [](const std::exception &) {});
}

QFuture<void> BleState::initializeBluetooth()
{
    auto promise = startedPromise<void>();
    whenDone(
        this, failedOnThrow([this] { return m_central.isSupported(); }),
        [this, promise](bool supported) {
            if (!supported) {
                setError(std::string(kNotSupported));
            } else if (!m_adapterListening) {
                m_adapterListening = true;
                QObject::connect(&m_central, &IBluetoothCentral::adapterStateChanged, this, &BleState::onAdapterState);
            }
            settle(promise);
        },
        [this, promise](const std::exception &error) {
            setError(std::string("Failed to initialize Bluetooth: ") + error.what());
            settle(promise);
        });
    return promise->future();
}

void BleState::loadRememberedDevice(std::function<void()> next)
{
    if (!m_services.preferences) {
        next();
        return;
    }
    whenDone(
        this, failedOnThrow([this] { return m_services.preferences->getAll(); }),
        [this, next](const PreferenceMap &stored) {
            const auto found = stored.find(kLastDeviceKey);
            if (found != stored.end() && std::holds_alternative<std::string>(found->second) &&
                !std::get<std::string>(found->second).empty())
                m_rememberedId = std::get<std::string>(found->second);
            next();
        },
        [next](const std::exception &error) {
            log().warning(std::string("BleState: reading the last sensor failed: ") + error.what());
            next();
        });
}

void BleState::onAdapterState(BluetoothAdapterState state)
{
    if (state != BluetoothAdapterState::on && m_isConnected)
        leaveRunning(this, disconnect(), "Disconnecting the distance sensor");
}

// ---- Scanning ----------------------------------------------------------------------------------------------

QFuture<void> BleState::autoConnectToMovaraTavik()
{
    if (m_isConnected || m_isConnecting)
        return QtFuture::makeReadyFuture();
    setError(std::nullopt);
    m_isScanning = true;
    emit stateChanged();
    auto scan = std::make_shared<Scan>();
    m_scan = scan;
    const auto fail = [this, scan](const std::exception &error) {
        setError(std::string("Auto-connect failed: ") + error.what());
        scan->active = false;
        QObject::disconnect(scan->results);
        m_isScanning = false;
        emit stateChanged();
        settle(scan->promise);
    };
    const auto refuse = [this, scan](const char *text) {
        setError(std::string(text));
        scan->active = false;
        m_isScanning = false;
        emit stateChanged();
        settle(scan->promise);
    };
    // Without Bluetooth the adapter is never on: say that it is missing, not that it is off.
    whenDone(
        this, failedOnThrow([this] { return m_central.isSupported(); }),
        [this, scan, fail, refuse](bool supported) {
            if (!supported) {
                refuse(kNotSupported);
                return;
            }
            whenDone(
                this, failedOnThrow([this] { return m_central.adapterState(); }),
                [this, scan, refuse](BluetoothAdapterState state) {
                    if (state != BluetoothAdapterState::on)
                        refuse("Please turn on Bluetooth");
                    else
                        runScan(scan);
                },
                fail);
        },
        fail);
    return scan->promise->future();
}

void BleState::runScan(const std::shared_ptr<Scan> &scan)
{
    std::weak_ptr<Scan> weak = scan;
    scan->results = QObject::connect(&m_central, &IBluetoothCentral::scanResultsChanged, this, [this, weak] {
        if (auto running = weak.lock())
            onScanResults(running);
    });
    whenDone(
        this, failedOnThrow([this] { return m_central.startScan(tavik::kServiceUuid); }), [] {},
        [this, scan](const std::exception &error) {
            setError(std::string("Auto-connect failed: ") + error.what());
            scan->active = false;
            QObject::disconnect(scan->results);
            m_isScanning = false;
            emit stateChanged();
            settle(scan->promise);
        });
    QPointer<BleState> guard(this);
    m_services.singleShot(kScanWindow, [guard, scan] {
        if (guard)
            guard->endScanWindow(scan);
    });
}

void BleState::onScanResults(const std::shared_ptr<Scan> &scan)
{
    if (!scan->active)
        return;
    m_scanResults = m_central.scanResults();
    emit scanResultsPublished();
    const BleDevice *remembered = nullptr;
    const BleDevice *first = nullptr;
    for (const BleDevice &device : m_scanResults) {
        if (device.platformName != tavik::kDeviceName)
            continue;
        if (!first)
            first = &device;
        if (m_rememberedId && device.remoteId == *m_rememberedId)
            remembered = &device;
    }
    // The sensor connected last goes first; another of the name only when none is remembered, or when the
    // remembered one has not shown up by the end of the window.
    if (remembered)
        connectFound(scan, *remembered);
    else if (first && !m_rememberedId)
        connectFound(scan, *first);
    else if (first)
        scan->otherSensor = *first;
}

void BleState::connectFound(const std::shared_ptr<Scan> &scan, const BleDevice &device)
{
    log().info("Found Movara Tavik! Connecting...");
    const BleDevice found = device;
    leaveRunning(this, stopScan(), "Stopping the sensor scan");
    whenDone(
        this, connect(found), [scan] { settle(scan->promise); }, [scan](const std::exception &) { settle(scan->promise); });
}

void BleState::endScanWindow(const std::shared_ptr<Scan> &scan)
{
    if (!scan->active)
        return;
    const std::optional<BleDevice> other = scan->otherSensor;
    if (other && !m_isConnected && !m_isConnecting) {
        connectFound(scan, *other);
        return;
    }
    leaveRunning(this, stopScan(), "Stopping the sensor scan");
    if (!m_isConnected && !m_isConnecting)
        setError(std::string("Movara Tavik not found. Make sure the device is powered on."));
    settle(scan->promise);
}

QFuture<void> BleState::stopScan()
{
    if (m_scan) {
        m_scan->active = false;
        QObject::disconnect(m_scan->results);
    }
    m_isScanning = false;
    emit stateChanged();
    auto promise = startedPromise<void>();
    whenDone(
        this, failedOnThrow([this] { return m_central.stopScan(); }), [promise] { settle(promise); },
        [this, promise](const std::exception &error) {
            setError(std::string("Failed to stop scan: ") + error.what());
            settle(promise);
        });
    return promise->future();
}

// ---- Connecting --------------------------------------------------------------------------------------------

QFuture<void> BleState::connect(const BleDevice &device)
{
    if (m_isConnecting)
        return QtFuture::makeReadyFuture();
    setError(std::nullopt);
    setConnecting(true);
    emit connectionStateChanged(false);
    const uint64_t attempt = ++m_attempt;
    auto promise = startedPromise<void>();

    QPointer<BleState> guard(this);
    m_services.singleShot(kConnectTimeout, [guard, attempt, promise] {
        if (guard && guard->m_attempt == attempt && guard->m_isConnecting && !guard->m_device)
            guard->failConnection(attempt, "Connection timed out", promise);
    });
    whenDone(
        this, failedOnThrow([this, &device] { return m_central.connectDevice(device.remoteId); }),
        [this, attempt, device, promise] {
            if (attempt != m_attempt) {
                // The attempt was given up (timed out) before the peripheral answered.
                leaveRunning(this, m_central.disconnectDevice(device.remoteId), "Letting an abandoned sensor go");
                return;
            }
            m_device = device;
            whenDone(
                this, failedOnThrow([this, &device] { return m_central.discoverServices(device.remoteId); }),
                [this, attempt, device, promise](const std::vector<BleService> &services) {
                    setUp(attempt, device, services, promise);
                },
                [this, attempt, promise](const std::exception &error) { failConnection(attempt, error.what(), promise); });
        },
        [this, attempt, promise](const std::exception &error) { failConnection(attempt, error.what(), promise); });
    return promise->future();
}

void BleState::setUp(uint64_t attempt, const BleDevice &device, const std::vector<BleService> &services,
                     const std::shared_ptr<QPromise<void>> &promise)
{
    if (attempt != m_attempt)
        return;
    const auto service = std::find_if(services.begin(), services.end(),
                                      [](const BleService &s) { return sameUuid(s.uuid, tavik::kServiceUuid); });
    if (service == services.end()) {
        failConnection(attempt, "Service not found", promise);
        return;
    }
    m_serviceUuid = service->uuid;
    for (const std::string &characteristic : service->characteristics) {
        if (sameUuid(characteristic, tavik::kDistanceUuid))
            m_distanceCharacteristic = characteristic;
        else if (sameUuid(characteristic, tavik::kSignalUuid))
            m_signalCharacteristic = characteristic;
        else if (sameUuid(characteristic, tavik::kCommandUuid))
            m_commandCharacteristic = characteristic;
    }
    if (!m_distanceCharacteristic || !m_signalCharacteristic || !m_commandCharacteristic) {
        failConnection(attempt, "Required characteristics not found", promise);
        return;
    }
    const std::string id = device.remoteId;
    const auto failed = [this, attempt, promise](const std::exception &error) {
        failConnection(attempt, error.what(), promise);
    };
    whenDone(
        this,
        failedOnThrow([this, &id] { return m_central.setNotify(id, *m_serviceUuid, *m_distanceCharacteristic, true); }),
        [this, attempt, device, id, promise, failed] {
            if (attempt != m_attempt)
                return;
            whenDone(
                this,
                failedOnThrow([this, &id] { return m_central.setNotify(id, *m_serviceUuid, *m_signalCharacteristic, true); }),
                [this, attempt, device, promise] {
                    if (attempt == m_attempt)
                        connected(device, promise);
                },
                failed);
        },
        failed);
}

void BleState::connected(const BleDevice &device, const std::shared_ptr<QPromise<void>> &promise)
{
    m_isConnected = true;
    m_isConnecting = false;
    emit connectionStateChanged(true);
    emit stateChanged();
    if (m_rememberedId != device.remoteId) {
        m_rememberedId = device.remoteId;
        if (m_services.preferences)
            leaveRunning(this, failedOnThrow([this, &device] {
                             return m_services.preferences->set(kLastDeviceKey, device.remoteId);
                         }),
                         "Remembering the distance sensor");
    }
    // One start command serves the connection and everyone who waited for it.
    std::vector<std::shared_ptr<QPromise<void>>> waiting = std::exchange(m_waitingStarts, {});
    if (!waiting.empty())
        log().info("Connection established, starting measurements...");
    whenDone(
        this, writeStart(),
        [waiting] {
            for (const auto &start : waiting)
                settle(start);
        },
        [waiting](const std::exception &) {
            for (const auto &start : waiting)
                settle(start);
        });
    settle(promise);
}

void BleState::failConnection(uint64_t attempt, const std::string &error, const std::shared_ptr<QPromise<void>> &promise)
{
    if (attempt != m_attempt)
        return;
    ++m_attempt;
    setError("Connection failed: " + error);
    // A peripheral that answered but could not be set up is let go, so that it does not stay linked unseen.
    if (m_device)
        leaveRunning(this, failedOnThrow([this] { return m_central.disconnectDevice(m_device->remoteId); }),
                     "Letting the sensor go");
    m_isConnecting = false;
    m_isConnected = false;
    m_device.reset();
    m_serviceUuid.reset();
    m_distanceCharacteristic.reset();
    m_signalCharacteristic.reset();
    m_commandCharacteristic.reset();
    emit connectionStateChanged(false);
    emit stateChanged();
    settle(promise);
}

// ---- Measuring ---------------------------------------------------------------------------------------------

QFuture<void> BleState::writeStart()
{
    return sendCommand(
        this, m_commandCharacteristic && m_device,
        [this] {
            return m_central.write(m_device->remoteId, *m_serviceUuid, *m_commandCharacteristic,
                                   {tavik::kStartContinuous20HzAveraged});
        },
        [this] { m_frequency = 10; },
        [this](const std::string &reason) { setError("Failed to start 20Hz averaged mode: " + reason); });
}

QFuture<void> BleState::startContinuous20HzAveraged()
{
    if (m_commandCharacteristic && m_isConnected)
        return writeStart();
    log().info("Waiting for connection before starting measurements...");
    auto waiting = startedPromise<void>();
    m_waitingStarts.push_back(waiting);
    return waiting->future();
}

QFuture<void> BleState::stopMeasurements()
{
    return sendCommand(
        this, m_commandCharacteristic && m_device,
        [this] {
            return m_central.write(m_device->remoteId, *m_serviceUuid, *m_commandCharacteristic,
                                   {tavik::kStopMeasurements});
        },
        [this] { m_frequency = 0; },
        [this](const std::string &reason) { setError("Failed to stop measurements: " + reason); });
}

void BleState::onValue(const std::string &remoteId, const std::string &characteristic,
                       const IBluetoothCentral::Bytes &value)
{
    if (!m_device || remoteId != m_device->remoteId)
        return;
    if (m_distanceCharacteristic && sameUuid(characteristic, tavik::kDistanceUuid))
        handleDistanceUpdate(value);
    else if (m_signalCharacteristic && sameUuid(characteristic, tavik::kSignalUuid) && !value.empty() &&
             m_services.tavik)
        m_services.tavik->signalReceived();
}

void BleState::handleDistanceUpdate(const IBluetoothCentral::Bytes &value)
{
    const std::optional<int> distance = tavik::decodeDistance(value);
    if (!distance)
        return;
    m_lastRawDistance = *distance;
    ++m_samplesReceived;
    if (*distance == 0) {
        log().fine("ignoring distance update: 0");
        return;
    }
    if (m_services.tavik)
        m_services.tavik->updateDistance(double(*distance));
}

// ---- Disconnecting -----------------------------------------------------------------------------------------

void BleState::onConnectionChanged(const std::string &remoteId, bool isConnected)
{
    if (!isConnected && m_isConnected && m_device && remoteId == m_device->remoteId)
        handleDisconnection();
}

QFuture<void> BleState::disconnect()
{
    if (!m_device) {
        handleDisconnection();
        return QtFuture::makeReadyFuture();
    }
    auto promise = startedPromise<void>();
    const std::string id = m_device->remoteId;
    // The link is gone or unusable either way: a failed platform call still leaves the holder disconnected.
    whenDone(
        this, failedOnThrow([this, &id] { return m_central.disconnectDevice(id); }),
        [this, promise] {
            handleDisconnection();
            settle(promise);
        },
        [this, promise](const std::exception &error) {
            setError(std::string("Disconnect failed: ") + error.what());
            handleDisconnection();
            settle(promise);
        });
    return promise->future();
}

void BleState::handleDisconnection()
{
    m_isConnected = false;
    m_device.reset();
    m_serviceUuid.reset();
    m_distanceCharacteristic.reset();
    m_signalCharacteristic.reset();
    m_commandCharacteristic.reset();
    m_frequency = 0;
    if (m_services.tavik)
        m_services.tavik->clear();
    emit connectionStateChanged(false);
    emit stateChanged();
}

} // namespace movara
