#pragma once

#include "utils/logging.h"

#include <QDateTime>
#include <QFuture>

#include <string>

namespace movara::analytics {

/// Waits for the future and logs how long it took; a failure is logged and rethrown.
template <typename T> QFuture<T> measuredFuture(QFuture<T> future, const std::string &label)
{
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    const auto took = [start]() { return std::to_string(QDateTime::currentMSecsSinceEpoch() - start); };
    return future
        .then([label, took](T value) {
            log().info("FUTURE " + label + " TOOK " + took() + " MS");
            return value;
        })
        .onFailed([label](const std::exception &error) -> T {
            log().warning("FUTURE " + label + " FAILED " + error.what());
            throw;
        });
}

/// The same for work without a value.
inline QFuture<void> measuredFuture(QFuture<void> future, const std::string &label)
{
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    return future
        .then([label, start]() {
            log().info("FUTURE " + label + " TOOK " + std::to_string(QDateTime::currentMSecsSinceEpoch() - start) + " MS");
        })
        .onFailed([label](const std::exception &error) {
            log().warning("FUTURE " + label + " FAILED " + error.what());
            throw;
        });
}

} // namespace movara::analytics
