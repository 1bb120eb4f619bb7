#pragma once

#include <QNetworkInformation>
#include <QObject>

#include <functional>

namespace movara {

/// Loads the operating system's network information for those who read it. Loading Qt's backend reaches
/// the system's network monitor (its plugins and a bus connection), which costs the start a few
/// milliseconds and megabytes that no first page needs: the App's start defers it until its first page is
/// on the screen. Without a deferral a use is served at once, as Qt would serve it.
class NetworkInformationLoader {
public:
    using Use = std::function<void(QNetworkInformation *network)>;

    /// Runs `use` on this thread with the network information once a backend with the features is loaded,
    /// or with null when the platform has none; at once unless loading is deferred. Nothing runs once the
    /// context object is gone.
    static void whenLoaded(QNetworkInformation::Features features, const QObject *context, Use use);
    /// Holds the loading back until release(); the uses asked for meanwhile wait.
    static void defer();
    /// Loads the backend and serves the waiting uses, in the order they were asked for; later uses are
    /// served at once. Releasing again does nothing.
    static void release();
    static bool deferred();
};

} // namespace movara
