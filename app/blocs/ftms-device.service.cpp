#include "blocs/ftms-device.service.h"

#include "utils/logging.h"
#include "utils/when-done.h"

#include <QPromise>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace movara {

namespace {

const std::string kFtmsServiceUuid(ftms::kServiceUuid);
const std::string kFtmsFeatureUuid(ftms::kFeatureUuid);
const std::string kFtmsControlPointUuid(ftms::kControlPointUuid);
const std::string kFtmsIndoorBikeDataUuid(ftms::kIndoorBikeDataUuid);

bool ftmsServiceOffers(const BleService &service, std::string_view characteristic)
{
    return std::any_of(service.characteristics.begin(), service.characteristics.end(),
                       [characteristic](const std::string &c) { return ftms::sameUuid(c, characteristic); });
}

QFuture<void> ftmsFailedFuture(const std::string &message)
{
    return QtFuture::makeExceptionalFuture<void>(std::make_exception_ptr(std::runtime_error(message)));
}

void ftmsFail(const std::shared_ptr<QPromise<void>> &promise, const std::string &message)
{
    promise->setException(std::make_exception_ptr(std::runtime_error(message)));
    promise->finish();
}

} // namespace

FtmsDeviceService::FtmsDeviceService(IBluetoothCentral &central, FtmsSingleShot singleShot, Now now, QObject *parent)
    : QObject(parent), m_central(central), m_singleShot(std::move(singleShot)), m_now(std::move(now))
{
    QObject::connect(&m_central, &IBluetoothCentral::valueNotified, this, &FtmsDeviceService::onValue);
    QObject::connect(&m_central, &IBluetoothCentral::connectionChanged, this, &FtmsDeviceService::onConnectionChanged);
}

FtmsDeviceService::~FtmsDeviceService() = default;

QFuture<void> FtmsDeviceService::scanForDevices()
{
    m_isScanning = true;
    emit changed();
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    whenDone(this, readyBluetoothAdapter(m_central, m_singleShot, this, [](const std::string &error) {
                 log().warning("Error initializing Bluetooth: " + error);
             }),
             [this, promise](const std::optional<std::string> &error) {
                 if (error) {
                     m_errorMessage = error;
                     m_isScanning = false;
                     emit changed();
                     promise->finish();
                     return;
                 }
                 QObject::disconnect(m_scanSubscription);
                 m_scanSubscription = QObject::connect(&m_central, &IBluetoothCentral::scanResultsChanged, this,
                                                       &FtmsDeviceService::onScanResults);
                 whenDone(this, m_central.startScan(kFtmsServiceUuid), [this] { onScanResults(); },
                          [](const std::exception &e) { log().warning(std::string("Scan failed: ") + e.what()); });
                 QPointer<FtmsDeviceService> self(this);
                 m_singleShot(std::chrono::seconds(10), [self, promise] {
                     if (self)
                         self->endScan();
                     promise->finish();
                 });
             },
             [promise](const std::exception &) { promise->finish(); });
    return promise->future();
}

void FtmsDeviceService::onScanResults()
{
    const std::vector<BleDevice> results = m_central.scanResults();
    if (results.size() > 1)
        log().info("Multiple FTMS devices found");
    // One connection attempt per scan: later lists only tell of more machines.
    if (results.empty() || m_device || m_connecting)
        return;
    leaveRunning(this, connectToDevice(results.front()), "Connecting to the first FTMS device");
}

void FtmsDeviceService::endScan()
{
    QObject::disconnect(m_scanSubscription);
    leaveRunning(this, m_central.stopScan(), "Stopping the FTMS scan");
    m_isScanning = false;
    emit changed();
}

QFuture<void> FtmsDeviceService::connectToDevice(const BleDevice &device)
{
    m_connecting = true;
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    const auto failConnection = [this, promise](const std::exception &error) {
        m_connecting = false;
        ftmsFail(promise, error.what());
    };
    whenDone(this, m_central.connectDevice(device.remoteId), [this, device, promise, failConnection] {
        m_device = device;
        m_isScanning = false;
        m_connectionSubscribed = true;
        emit changed();
        whenDone(this, m_central.discoverServices(device.remoteId),
                 [this, device, promise](const std::vector<BleService> &services) { setUp(device, services, promise); },
                 failConnection);
    }, failConnection);
    return promise->future();
}

void FtmsDeviceService::setUp(const BleDevice &device, const std::vector<BleService> &services,
                              const std::shared_ptr<QPromise<void>> &promise)
{
    const auto found = std::find_if(services.begin(), services.end(),
                                    [](const BleService &s) { return ftms::sameUuid(s.uuid, ftms::kServiceUuid); });
    if (found == services.end()) {
        m_connecting = false;
        ftmsFail(promise, "FTMS service not found");
        return;
    }
    const BleService service = *found;
    readCapabilities(device, service, [this, service, promise] {
        setUpControlPoint(service, [this, service, promise] {
            setUpData(service);
            m_connecting = false;
            emit changed();
            promise->finish();
        });
    });
}

void FtmsDeviceService::applyNameRule(const BleDevice &device)
{
    FtmsDeviceCapabilities caps;
    caps.deviceType = ftms::deviceTypeFromName(device.platformName);
    m_deviceType = caps.deviceType;
    m_capabilities = caps;
}

void FtmsDeviceService::readCapabilities(const BleDevice &device, const BleService &service, std::function<void()> next)
{
    if (!ftmsServiceOffers(service, ftms::kFeatureUuid)) {
        applyNameRule(device);
        next();
        return;
    }
    // The Feature value names no machine kind; the data characteristic the machine ftmsServiceOffers does.
    std::optional<std::string> kind;
    for (const std::string &characteristic : service.characteristics)
        if ((kind = ftms::deviceTypeOfDataCharacteristic(characteristic)))
            break;
    const std::string deviceType = kind.value_or(ftms::deviceTypeFromName(device.platformName));
    whenDone(this, m_central.read(device.remoteId, service.uuid, kFtmsFeatureUuid),
             [this, deviceType, next](const ftms::Bytes &value) {
                 m_capabilities = ftms::parseFeature(value, deviceType);
                 m_deviceType = m_capabilities->deviceType;
                 next();
             },
             [this, device, next](const std::exception &error) {
                 log().warning(std::string("Error reading Fitness Machine Feature: ") + error.what());
                 applyNameRule(device);
                 next();
             });
}

void FtmsDeviceService::setUpControlPoint(const BleService &service, std::function<void()> next)
{
    if (!ftmsServiceOffers(service, ftms::kControlPointUuid) || !m_device) {
        next();
        return;
    }
    m_controlPointService = service.uuid;
    const auto failed = [next](const std::exception &error) {
        log().warning(std::string("Error setting up Control Point: ") + error.what());
        next();
    };
    whenDone(this, m_central.setNotify(m_device->remoteId, service.uuid, kFtmsControlPointUuid, true),
             [this, next, failed] {
                 m_controlSubscribed = true;
                 whenDone(this, requestControl(), next, failed);
             },
             failed);
}

void FtmsDeviceService::setUpData(const BleService &service)
{
    if (!ftmsServiceOffers(service, ftms::kIndoorBikeDataUuid) || !m_device)
        return;
    whenDone(this, m_central.setNotify(m_device->remoteId, service.uuid, kFtmsIndoorBikeDataUuid, true),
             [this] { m_dataSubscribed = true; },
             [this](const std::exception &error) {
                 log().warning(std::string("Error receiving FTMS data: ") + error.what());
                 m_errorMessage = std::string("Data receive error: ") + error.what();
                 emit changed();
             });
}

QFuture<void> FtmsDeviceService::requestControl()
{
    if (!m_controlPointService || !m_device)
        return QtFuture::makeReadyFuture();
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    whenDone(this, m_central.write(m_device->remoteId, *m_controlPointService, kFtmsControlPointUuid,
                                   ftms::requestControlCommand()),
             [promise] { promise->finish(); },
             [promise](const std::exception &error) {
                 log().warning(std::string("Error sending Request Control: ") + error.what());
                 promise->finish();
             });
    return promise->future();
}

QFuture<void> FtmsDeviceService::command(ftms::Bytes bytes, std::function<void()> record)
{
    if (!m_controlPointService || !m_device)
        return ftmsFailedFuture("Control Point characteristic not available");
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QPointer<FtmsDeviceService> self(this);
    auto write = [self, bytes, record, promise] {
        if (!self || !self->m_controlPointService || !self->m_device)
            return ftmsFail(promise, "Control Point characteristic not available");
        whenDone(self, self->m_central.write(self->m_device->remoteId, *self->m_controlPointService,
                                             kFtmsControlPointUuid, bytes),
                 [self, record, promise] {
                     if (self && record) {
                         record();
                         emit self->changed();
                     }
                     promise->finish();
                 },
                 [promise](const std::exception &error) { ftmsFail(promise, error.what()); });
    };
    if (m_hasControl) {
        write();
    } else {
        // The machine needs a moment to grant control before it takes the command.
        whenDone(this, requestControl(), [this, write] { m_singleShot(std::chrono::milliseconds(200), write); },
                 [promise](const std::exception &error) { ftmsFail(promise, error.what()); });
    }
    return promise->future();
}

QFuture<void> FtmsDeviceService::setResistanceLevel(int level)
{
    return command(ftms::resistanceLevelCommand(level), [this, level] { m_targetResistanceLevel = level; });
}

QFuture<void> FtmsDeviceService::setTargetPower(int watts)
{
    return command(ftms::targetPowerCommand(watts), [this, watts] { m_targetPower = watts; });
}

QFuture<void> FtmsDeviceService::setTargetSpeed(double kmh)
{
    return command(ftms::targetSpeedCommand(kmh), [this, kmh] { m_targetSpeed = kmh; });
}

QFuture<void> FtmsDeviceService::setTargetIncline(double percent)
{
    return command(ftms::targetInclineCommand(percent), [this, percent] { m_targetIncline = percent; });
}

void FtmsDeviceService::recordTarget(IntervalTargetType type, double value)
{
    switch (type) {
    case IntervalTargetType::resistance: m_targetResistanceLevel = int(std::lround(value)); break;
    case IntervalTargetType::power: m_targetPower = int(std::lround(value)); break;
    case IntervalTargetType::speed: m_targetSpeed = value; break;
    case IntervalTargetType::incline: m_targetIncline = value; break;
    }
    emit changed();
}

QFuture<void> FtmsDeviceService::startFtmsDeviceWorkout() { return command(ftms::startCommand(), {}); }
QFuture<void> FtmsDeviceService::pauseFtmsDeviceWorkout() { return command(ftms::pauseCommand(), {}); }
QFuture<void> FtmsDeviceService::stopFtmsDeviceWorkout() { return command(ftms::stopCommand(), {}); }

void FtmsDeviceService::onValue(const std::string &remoteId, const std::string &characteristic,
                                const ftms::Bytes &value)
{
    if (m_disposed || !m_device || remoteId != m_device->remoteId)
        return;
    if (m_controlSubscribed && ftms::sameUuid(characteristic, ftms::kControlPointUuid)) {
        // Only the grant is acted on; a rejected command or a lost control goes unnoticed.
        if (ftms::grantsControl(value) && !m_hasControl) {
            m_hasControl = true;
            log().info("Successfully gained control of fitness machine");
            emit changed();
        }
    } else if (m_dataSubscribed && ftms::sameUuid(characteristic, ftms::kIndoorBikeDataUuid)) {
        std::optional<FtmsWorkoutDataPoint> sample = ftms::parseIndoorBikeData(value);
        if (!sample)
            return;
        sample->timestamp = m_now();
        m_lastDataPoint = sample;
        emit dataPoint(*sample);
        emit changed();
    }
}

void FtmsDeviceService::onConnectionChanged(const std::string &remoteId, bool connected)
{
    if (m_disposed || !m_connectionSubscribed || !m_device || remoteId != m_device->remoteId)
        return;
    log().info(std::string("Device connection state changed: ") + (connected ? "connected" : "disconnected"));
    if (!connected)
        handleDisconnection();
}

void FtmsDeviceService::handleDisconnection()
{
    log().info("Device disconnected");
    m_device.reset();
    m_deviceType.reset();
    m_capabilities.reset();
    m_controlPointService.reset();
    m_hasControl = false;
    m_targetResistanceLevel = 0;
    m_targetSpeed = 0;
    m_targetIncline = 0;
    m_targetPower = 0;
    m_errorMessage = "Device disconnected";
    m_dataSubscribed = false;
    m_connectionSubscribed = false;
    m_controlSubscribed = false;
    emit changed();
}

QFuture<void> FtmsDeviceService::disconnect()
{
    if (!m_device)
        return QtFuture::makeReadyFuture();
    m_disconnectRequested = true;
    return m_central.disconnectDevice(m_device->remoteId);
}

void FtmsDeviceService::dispose()
{
    if (m_disposed)
        return;
    log().info("FtmsDeviceService dispose");
    QObject::disconnect(m_scanSubscription);
    m_dataSubscribed = m_connectionSubscribed = m_controlSubscribed = false;
    if (m_device && !m_disconnectRequested)
        leaveRunning(this, m_central.disconnectDevice(m_device->remoteId), "Disconnecting the FTMS device");
    m_disposed = true;
}

} // namespace movara
