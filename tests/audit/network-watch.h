#pragma once

#include <QString>
#include <QStringList>

namespace movara::test_support {

/// Every look-up of a host name and every connection to an address made by this process, the App's image
/// loaders, media players and their decoders included, sit below whatever asked: the watch stands in for the C
/// library's getaddrinfo and connect. A host of this machine (loopback, "localhost", its own name) is asked as
/// usual; any other is noted and refused at once, as a machine without a network refuses it, and so without the
/// resolver's time-outs.
class NetworkWatch {
public:
    /// The outside hosts asked for since the last call, each once, in the order asked.
    static QStringList takeOutsideHosts();
    /// Installs the watch; the stand-ins refuse nothing before (so a program that does not call this is left as
    /// it was).
    static void start();
};

} // namespace movara::test_support
