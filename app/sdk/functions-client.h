#pragma once

#include "embedding/standard-method-codec.h"
#include "sdk/service-channel.h"

#include <QFuture>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace movara {

/// A failure of a server function, with the function's code.
class FunctionsException : public embedding::PlatformException {
public:
    explicit FunctionsException(const embedding::PlatformException &failure) : embedding::PlatformException(failure) {}
};

/// The App's client of the server functions: one call by name with JSON data, answered with the
/// function's JSON result. A failure keeps the function's code ("unavailable", "not-found",
/// "failed-precondition", "internal", ...); a call that outlasts its time-out fails with
/// "deadline-exceeded".
class FunctionsClient {
public:
    static constexpr const char *kChannel = "movara/functions";
    /// The time-out of calls made without one.
    static constexpr std::chrono::milliseconds kDefaultTimeout{70'000};

    /// Runs a callback once after a delay; the time-outs of calls run on it.
    using SingleShot = std::function<void(std::chrono::milliseconds, std::function<void()>)>;

    /// Time-outs run on the event loop's timers unless another single shot (virtual time in tests) is given.
    explicit FunctionsClient(embedding::BinaryMessenger &messenger, SingleShot singleShot = {});

    /// region names where the function is deployed; sent only when given.
    QFuture<Json> call(const std::string &name, const Json &data = Json(),
                       std::optional<std::chrono::milliseconds> timeout = std::nullopt,
                       const std::optional<std::string> &region = std::nullopt) const;

private:
    ServiceChannel m_channel;
    SingleShot m_singleShot;
};

} // namespace movara
