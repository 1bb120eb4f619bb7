#pragma once

#include <QFuture>
#include <QList>

namespace movara {

/// Settles when every one of the futures has finished; fails then with the first failure in list order.
inline QFuture<void> allDone(QList<QFuture<void>> futures)
{
    if (futures.isEmpty())
        return QtFuture::makeReadyFuture();
    return QtFuture::whenAll(futures.begin(), futures.end()).then([](QList<QFuture<void>> done) {
        for (QFuture<void> &future : done)
            future.waitForFinished(); // rethrows a failure
    });
}

} // namespace movara
