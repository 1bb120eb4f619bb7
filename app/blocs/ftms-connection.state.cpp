#include "blocs/ftms-connection.state.h"

#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara {

namespace {

std::vector<FtmsScanResult> ftmsResultsOf(const std::vector<BleDevice> &devices)
{
    std::vector<FtmsScanResult> results;
    results.reserve(devices.size());
    for (const BleDevice &device : devices)
        results.push_back({device.remoteId, device.platformName});
    return results;
}

} // namespace

FtmsBluetoothState::FtmsBluetoothState(IBluetoothCentral &central, FtmsSingleShot singleShot, QObject *parent)
    : IFtmsBluetoothState(parent), m_central(central), m_singleShot(std::move(singleShot))
{
}

FtmsBluetoothState::~FtmsBluetoothState()
{
    cancelSubscriptions();
}

void FtmsBluetoothState::startScanning()
{
    const int generation = ++m_scanGeneration;
    m_isScanning = true;
    m_scanResults.clear();
    m_errorMessage.reset();
    emit changed();
    whenDone(this, readyBluetoothAdapter(m_central, m_singleShot, this),
             [this, generation](const std::optional<std::string> &error) {
                 if (generation != m_scanGeneration)
                     return;
                 if (error) {
                     // The page says so, unchanged on each try: the log keeps that the user tried again.
                     log().warning("The machine scan could not start: " + *error);
                     m_errorMessage = error;
                     m_isScanning = false;
                     emit changed();
                     return;
                 }
                 cancelSubscriptions();
                 m_resultsSubscription = connect(&m_central, &IBluetoothCentral::scanResultsChanged, this,
                                                 &FtmsBluetoothState::takeResults);
                 m_scanningSubscription = connect(&m_central, &IBluetoothCentral::scanningChanged, this,
                                                  [this](bool scanning) {
                                                      if (!scanning && m_isScanning) {
                                                          m_isScanning = false;
                                                          emit changed();
                                                      }
                                                  });
                 whenDone(this, m_central.startScan(std::string(ftms::kServiceUuid)), [this] { takeResults(); },
                          [this](const std::exception &e) {
                              m_errorMessage = std::string("Bluetooth initialization error: ") + e.what();
                              log().warning("The machine scan could not start: " + *m_errorMessage);
                              m_isScanning = false;
                              emit changed();
                          });
             },
             [](const std::exception &) {});
}

void FtmsBluetoothState::takeResults()
{
    m_scanResults = ftmsResultsOf(m_central.scanResults());
    emit changed();
}

void FtmsBluetoothState::cancelSubscriptions()
{
    disconnect(m_resultsSubscription);
    disconnect(m_scanningSubscription);
}

void FtmsBluetoothState::stopScanning()
{
    ++m_scanGeneration;
    leaveRunning(this, m_central.stopScan(), "Stopping the machine scan");
    cancelSubscriptions();
    m_isScanning = false;
    emit changed();
}

void FtmsBluetoothState::selectDevice(const std::optional<FtmsScanResult> &device)
{
    m_selectedDevice = device;
    emit changed();
}

void FtmsBluetoothState::dispose()
{
    ++m_scanGeneration;
    leaveRunning(this, m_central.stopScan(), "Stopping the machine scan");
    cancelSubscriptions();
}

FtmsConnectionState::FtmsConnectionState(IBluetoothCentral &central, FtmsSingleShot singleShot,
                                         FtmsDeviceService::Now now, QObject *parent)
    : IFtmsConnectionState(parent), m_central(central), m_singleShot(singleShot), m_now(std::move(now)),
      m_bluetooth(central, std::move(singleShot))
{
}

FtmsConnectionState::~FtmsConnectionState()
{
    if (m_service) {
        QObject::disconnect(m_service.get(), nullptr, this, nullptr);
        m_service->dispose();
    }
}

std::optional<std::string> FtmsConnectionState::deviceName() const
{
    if (!m_service || !m_service->device())
        return std::nullopt;
    return m_service->device()->platformName;
}

std::optional<std::string> FtmsConnectionState::machineType() const
{
    return m_service ? m_service->deviceType() : std::nullopt;
}

std::optional<FtmsDeviceCapabilities> FtmsConnectionState::capabilities() const
{
    return m_service ? m_service->capabilities() : std::nullopt;
}

QFuture<void> FtmsConnectionState::letGo(const char *failureText)
{
    std::unique_ptr<FtmsDeviceService> service = std::move(m_service);
    QObject::disconnect(service.get(), nullptr, this, nullptr);
    QFuture<void> disconnecting = service->disconnect();
    // The service goes whether or not the platform manages to disconnect it.
    service->dispose();
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    const std::string text = failureText;
    whenDone(continuationAnchor(), disconnecting, [done] { done->finish(); },
             [done, text](const std::exception &error) {
                 log().severe(text + ": " + error.what());
                 done->finish();
             });
    return done->future();
}

QFuture<void> FtmsConnectionState::connectDevice(const FtmsScanResult &device)
{
    if (m_service)
        letGo("Error disconnecting previous FTMS device");
    m_service = std::make_unique<FtmsDeviceService>(m_central, m_singleShot, m_now);
    FtmsDeviceService *service = m_service.get();
    m_bluetooth.selectDevice(device);
    emit changed();
    emit m_machine.machineChanged();
    // Samples change the service too; followers hear of a new machine only when its kind changes.
    connect(service, &FtmsDeviceService::changed, this, [this, kind = std::optional<std::string>()]() mutable {
        emit changed();
        if (machineType() != kind) {
            kind = machineType();
            emit m_machine.machineChanged();
        }
    });
    connect(service, &FtmsDeviceService::dataPoint, &m_machine, &IMachineConnection::sampled);
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    whenDone(this, service->connectToDevice({device.deviceId, device.name}), [promise] { promise->finish(); },
             [promise](const std::exception &error) {
                 log().severe(std::string("Error connecting to FTMS device: ") + error.what());
                 promise->setException(std::make_exception_ptr(std::runtime_error(error.what())));
                 promise->finish();
             });
    return promise->future();
}

QFuture<void> FtmsConnectionState::disconnect()
{
    if (!m_service)
        return QtFuture::makeReadyFuture();
    QFuture<void> done = letGo("Error disconnecting FTMS device");
    m_bluetooth.selectDevice(std::nullopt);
    emit changed();
    emit m_machine.machineChanged();
    return done;
}

} // namespace movara
