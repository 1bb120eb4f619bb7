#include "simulated-device-menu.h"

#include "host-menu.h"
#include "host/services/bluetooth/bluetooth.service.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QSettings>

namespace {

struct Entry {
    const char *title;
    const char *name;
    /// The machine setting it stands for; empty for the distance sensor.
    const char *machine;
};

constexpr Entry kEntries[] = {
    {QT_TRANSLATE_NOOP("QMenu", "None (System Bluetooth)"), "simulatedDeviceNone", "system"},
    {QT_TRANSLATE_NOOP("QMenu", "Simulated Bike"), "simulatedBike", "simulated-bike"},
    {QT_TRANSLATE_NOOP("QMenu", "Simulated Treadmill"), "simulatedTreadmill", "simulated-treadmill"},
    {QT_TRANSLATE_NOOP("QMenu", "Simulated Rower"), "simulatedRower", "simulated-rower"},
    {QT_TRANSLATE_NOOP("QMenu", "Simulated Distance Sensor..."), "simulatedDistanceSensor", ""},
};

/// The entry the settings start the program with, as the Bluetooth service reads them.
QString startingEntry()
{
    using movara::host::BluetoothService;
    const QSettings settings;
    const QString machine = settings.value(QLatin1String(BluetoothService::kSourceSettingKey), "system").toString();
    for (const Entry &entry : kEntries)
        if (*entry.machine && machine == QLatin1String(entry.machine) && machine != QLatin1String("system"))
            return QLatin1String(entry.name);
    if (!settings.value(QLatin1String(BluetoothService::kSensorTraceSettingKey)).toString().isEmpty())
        return QStringLiteral("simulatedDistanceSensor");
    return QStringLiteral("simulatedDeviceNone");
}

} // namespace

HostMenu *SimulatedDeviceMenu::addTo(HostMenu &developerMenu, Choose choose, AskTrace askTrace)
{
    HostMenu *devices = developerMenu.addMenu(QString());
    devices->setObjectName(QStringLiteral("simulatedDevice"));
    auto *group = new QActionGroup(devices);
    group->setExclusive(true);
    const QString starting = startingEntry();
    for (const Entry &entry : kEntries) {
        QAction *action = devices->addAction(QString());
        action->setObjectName(QLatin1String(entry.name));
        action->setCheckable(true);
        action->setChecked(starting == QLatin1String(entry.name));
        group->addAction(action);
    }
    // The entry that holds, to go back to when the sensor's trace is not given.
    auto current = std::make_shared<QAction *>(group->checkedAction());
    QObject::connect(group, &QActionGroup::triggered, devices, [group, current, choose, askTrace](QAction *action) {
        for (const Entry &entry : kEntries) {
            if (action->objectName() != QLatin1String(entry.name))
                continue;
            if (*entry.machine) {
                choose(entry.machine, {});
            } else if (const QString trace = askTrace(); !trace.isEmpty()) {
                choose("system", trace.toStdString());
            } else {
                if (*current)
                    (*current)->setChecked(true);
                return;
            }
            *current = action;
            return;
        }
    });
    retitle(*devices);
    return devices;
}

void SimulatedDeviceMenu::retitle(HostMenu &devices)
{
    devices.setTitle(QCoreApplication::translate("QMenu", "Simulated Device"));
    for (const Entry &entry : kEntries)
        if (auto *action = devices.findChild<QAction *>(QLatin1String(entry.name)))
            action->setText(QCoreApplication::translate("QMenu", entry.title));
}
