#pragma once

#include "sdk/bluetooth.client.h"

#include <QFuture>
#include <QObject>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace movara {

/// Runs a callback after a delay; tests drive it on virtual time.
using FtmsSingleShot = std::function<void(std::chrono::milliseconds, std::function<void()>)>;

/// The real single shot of the interface thread.
FtmsSingleShot ftmsQtSingleShot();

/// Makes the adapter ready for a scan: it must be supported, its state known within five seconds, and on
/// (switched on when off). Gives none when ready, else the text the scan views show; every failure of
/// these steps that has no text of its own is passed to onInitError first (for logging).
QFuture<std::optional<std::string>> readyBluetoothAdapter(IBluetoothCentral &central, const FtmsSingleShot &singleShot,
                                                          const QObject *receiver,
                                                          std::function<void(const std::string &)> onInitError = {});

} // namespace movara
