#pragma once

#include "sdk/service-channel.h"

#include <QFuture>

namespace movara {

/// Keeping the screen on, as the App asks for it while a workout runs.
class IWakeLock {
public:
    virtual ~IWakeLock() = default;
    /// Answers whether the screen is kept on now; false, never a failure, where the desktop cannot do it.
    virtual QFuture<bool> toggle(bool enable) = 0;
};

/// The client of the host's wake-lock service.
class WakeLockClient : public IWakeLock {
public:
    static constexpr const char *kChannel = "movara/wake_lock";

    explicit WakeLockClient(embedding::BinaryMessenger &messenger) : m_channel(messenger, kChannel) {}

    QFuture<bool> toggle(bool enable) override;

private:
    ServiceChannel m_channel;
};

} // namespace movara
