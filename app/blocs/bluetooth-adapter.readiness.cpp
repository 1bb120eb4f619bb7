#include "blocs/bluetooth-adapter.readiness.h"

#include "models/services/model-services.h"
#include "utils/when-done.h"

#include <QPointer>
#include <QPromise>
#include <QTimer>

#include <memory>

namespace movara {

namespace {

/// One check in flight: it settles once, on the first of the adapter's answer, its notification or the
/// time-out.
struct BluetoothAdapterCheck {
    IBluetoothCentral &central;
    QPointer<const QObject> receiver;
    std::function<void(const std::string &)> onInitError;
    QPromise<std::optional<std::string>> promise;
    QMetaObject::Connection stateWatch;
    bool stateKnown = false;
    bool settled = false;

    void settle(std::optional<std::string> error)
    {
        if (settled)
            return;
        settled = true;
        QObject::disconnect(stateWatch);
        promise.addResult(std::move(error));
        promise.finish();
    }

    void initError(const std::string &reason)
    {
        if (onInitError)
            onInitError(reason);
        settle("Bluetooth initialization error: " + reason);
    }
};

void continueWithAdapterState(const std::shared_ptr<BluetoothAdapterCheck> &check, BluetoothAdapterState state)
{
    if (check->stateKnown || check->settled)
        return;
    check->stateKnown = true;
    QObject::disconnect(check->stateWatch);
    if (state == BluetoothAdapterState::unknown) {
        check->settle("Bluetooth state could not be determined");
    } else if (state == BluetoothAdapterState::on) {
        check->settle(std::nullopt);
    } else if (check->receiver) {
        whenDone(check->receiver, check->central.turnOn(), [check] { check->settle(std::nullopt); },
                 [check](const std::exception &) { check->settle("Please enable Bluetooth in Settings"); });
    }
}

} // namespace

FtmsSingleShot ftmsQtSingleShot()
{
    return [](std::chrono::milliseconds delay, std::function<void()> callback) {
        QTimer::singleShot(delay, continuationAnchor(), std::move(callback));
    };
}

QFuture<std::optional<std::string>> readyBluetoothAdapter(IBluetoothCentral &central, const FtmsSingleShot &singleShot,
                                                          const QObject *receiver,
                                                          std::function<void(const std::string &)> onInitError)
{
    auto check = std::shared_ptr<BluetoothAdapterCheck>(new BluetoothAdapterCheck{central, receiver, std::move(onInitError), {}, {}});
    check->promise.start();
    QFuture<std::optional<std::string>> result = check->promise.future();
    whenDone(receiver, central.isSupported(), [check, singleShot](bool supported) {
        if (!supported) {
            check->settle(services::text("app.cardioWorkout.bluetoothNotSupported"));
            return;
        }
        // The adapter often reports "unknown" at first and its real state a moment later.
        check->stateWatch = QObject::connect(&check->central, &IBluetoothCentral::adapterStateChanged,
                                             check->receiver.data(), [check](BluetoothAdapterState state) {
                                                 if (state != BluetoothAdapterState::unknown)
                                                     continueWithAdapterState(check, state);
                                             });
        singleShot(std::chrono::seconds(5), [check] { continueWithAdapterState(check, BluetoothAdapterState::unknown); });
        whenDone(check->receiver, check->central.adapterState(), [check](BluetoothAdapterState state) {
            if (state != BluetoothAdapterState::unknown)
                continueWithAdapterState(check, state);
        }, [check](const std::exception &error) { check->initError(error.what()); });
    }, [check](const std::exception &error) { check->initError(error.what()); });
    return result;
}

} // namespace movara
