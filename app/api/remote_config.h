#pragma once

#include "sdk/remote-config-client.h"
#include "utils/assets.h"
#include "utils/latest-value.h"

#include <QFuture>

#include <memory>

// Remote configuration of the assistant switches: loaded once at start and again whenever new values
// are announced; each application raises remoteConfigVersion, on which the assistant buttons rebuild.
namespace movara::remote_config {

inline constexpr int64_t kFetchTimeoutMs = 10'000;
inline constexpr int64_t kMinimumFetchIntervalMs = 3'600'000;

/// Starts at 0 and grows by one after every application of remote values.
LatestValue<int> &remoteConfigVersion();

/// Holds the update listener for as long as it lives (the process, at start-up).
class RemoteConfigSession {
public:
    std::unique_ptr<ListenerRegistration> updates;
};

/// Sets the service up, fetches and activates, applies the values to the edition's switches and then
/// listens for updates. A failed fetch is logged and the values the service holds apply.
QFuture<void> initRemoteConfig(RemoteConfigClient &client, EditionConfig &edition, RemoteConfigSession &session);

/// Applies the service's current values to the switches, in their order, then raises the version.
QFuture<void> applyFromRemoteConfig(RemoteConfigClient &client, EditionConfig &edition);

} // namespace movara::remote_config
