#pragma once

#include "utils/all-done.h"
#include "utils/then-for.h"
#include "utils/when-done.h"

#include <QFuture>
#include <QPromise>

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>

namespace movara {

/// Runs steps 0 to count - 1 in consecutive groups of groupSize: the steps of a group start together, and the
/// next group starts only when every step of this one has settled. A failing step is handed to onFailure
/// and ends that step alone. Settles when the last group has; never fails. Nothing runs once the receiver
/// is gone.
inline QFuture<void> runInGroups(const QObject *receiver, size_t count, size_t groupSize,
                                 std::function<QFuture<void>(size_t index)> step,
                                 std::function<void(size_t index, const std::exception &error)> onFailure,
                                 size_t from = 0)
{
    if (from >= count || groupSize == 0)
        return QtFuture::makeReadyFuture();
    QList<QFuture<void>> group;
    const size_t end = std::min(count, from + groupSize);
    for (size_t index = from; index < end; ++index) {
        auto settled = std::make_shared<QPromise<void>>();
        settled->start();
        group.append(settled->future());
        QFuture<void> started = failedOnThrow([&] { return step(index); });
        whenDone(receiver, started, [settled] { settled->finish(); }, [settled, onFailure, index](const std::exception &error) {
            onFailure(index, error);
            settled->finish();
        });
    }
    return chainFor<void>(receiver, allDone(group), [receiver, count, groupSize, step, onFailure, end] {
        return runInGroups(receiver, count, groupSize, step, onFailure, end);
    });
}

} // namespace movara
