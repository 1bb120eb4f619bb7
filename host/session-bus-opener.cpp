#include "session-bus-opener.h"

#include <QDBusConnection>
#include <QThreadPool>

namespace movara::host {

void openSessionBusInBackground()
{
    // The connection is shared by the whole process and made once: asking for it on any thread makes it.
    QThreadPool::globalInstance()->start([] { (void)QDBusConnection::sessionBus().isConnected(); });
}

} // namespace movara::host
