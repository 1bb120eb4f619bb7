#pragma once

#include "blocs/ftms-connection.interface.h"
#include "blocs/machine-connection.interface.h"

#include <QFuture>

#include <optional>
#include <string>
#include <vector>

namespace movara::test {

/// A fitness machine scan that counts what it was asked for and finds one bike.
class FakeFtmsScan final : public IFtmsBluetoothState {
public:
    bool scanning = false;
    int starts = 0;
    int stops = 0;
    bool isScanning() const override { return scanning; }
    std::vector<FtmsScanResult> scanResults() const override { return {{"aa:01", "Bike 1"}}; }
    std::optional<std::string> errorMessage() const override { return std::nullopt; }
    std::optional<FtmsScanResult> selectedDevice() const override { return selected; }
    std::optional<FtmsScanResult> selected;
    void startScanning() override
    {
        ++starts;
        scanning = true;
        emit changed();
    }
    void stopScanning() override
    {
        ++stops;
        scanning = false;
        emit changed();
    }
};

/// A connection holder whose machine connects at once, with the name and capabilities a test gives it.
class FakeFtmsConnection final : public IFtmsConnectionState {
public:
    FakeFtmsScan scan;
    std::optional<std::string> connectedId;
    std::optional<std::string> name;
    std::optional<FtmsDeviceCapabilities> caps;
    IFtmsBluetoothState &bluetoothState() override { return scan; }
    bool isConnected() const override { return connectedId.has_value(); }
    std::optional<std::string> deviceName() const override { return connectedId ? name : std::nullopt; }
    std::optional<std::string> machineType() const override { return std::string("Indoor Bike"); }
    std::optional<FtmsDeviceCapabilities> capabilities() const override { return caps; }
    QFuture<void> connectDevice(const FtmsScanResult &device) override
    {
        connectedId = device.deviceId;
        emit changed();
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> disconnect() override
    {
        connectedId.reset();
        emit changed();
        return QtFuture::makeReadyFuture();
    }
    IMachineConnection &machine() override { return m_none; }

private:
    NoMachineConnection m_none;
};

} // namespace movara::test
