#pragma once

#include <QString>

#include <functional>
#include <string>

class HostMenu;

/// The developer menu's choice of the device that Bluetooth finds: none (the system's Bluetooth), one of the
/// simulated fitness machines, or the simulated distance sensor replaying a trace. A choice holds for the rest
/// of the run; the start-up settings only give the first one.
struct SimulatedDeviceMenu {
    /// Puts the chosen source in place: a machine setting ("system", "simulated-bike", ...) and a trace path.
    using Choose = std::function<void(const std::string &machine, const std::string &sensorTrace)>;
    /// Asks for the distance trace to replay; empty when the user gave none.
    using AskTrace = std::function<QString()>;

    /// Adds the submenu, its entry checked as the settings start the program, and titles it.
    static HostMenu *addTo(HostMenu &developerMenu, Choose choose, AskTrace askTrace);
    /// Titles the submenu and its entries in the language of the installed texts.
    static void retitle(HostMenu &devices);
};
