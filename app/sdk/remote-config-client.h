#pragma once

#include "sdk/document-database.h"
#include "sdk/service-channel.h"

#include "embedding/standard-method-codec.h"

#include <QFuture>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace movara {

/// A remote configuration value and where it came from: "default", "remote" or "static".
struct RemoteConfigValue {
    std::string value;
    std::string source;
};

/// What a fetch came to: whether new values were fetched and became active, or why none could be fetched.
struct RemoteConfigFetch {
    bool activated = false;
    std::optional<embedding::PlatformException> failure;
};

struct RemoteConfigInfo {
    std::string lastFetchStatus;
    std::optional<int64_t> lastFetchTime;
};

/// The App's client of the remote configuration service.
class RemoteConfigClient {
public:
    static constexpr const char *kChannel = "movara/remote_config";
    static constexpr const char *kUpdatesChannel = "movara/remote_config/updates";

    explicit RemoteConfigClient(embedding::BinaryMessenger &messenger) : m_channel(messenger, kChannel) {}

    QFuture<void> setConfigSettings(int64_t fetchTimeoutMs, int64_t minimumFetchIntervalMs) const;
    QFuture<void> setDefaults(const std::map<std::string, std::string> &defaults) const;
    /// A fetch that fails (no network, no file) is an answer of the service, met on every start of a machine
    /// without a remote configuration: it settles with the failure rather than raising it.
    QFuture<RemoteConfigFetch> fetchAndActivate() const;
    QFuture<bool> activate() const;
    QFuture<RemoteConfigValue> getValue(const std::string &key) const;
    QFuture<RemoteConfigInfo> getInfo() const;
    /// Announces new values (their keys) as the service learns of them; one listener at a time.
    std::unique_ptr<ListenerRegistration> onConfigUpdated(std::function<void(const std::vector<std::string> &)> onUpdate) const;

private:
    ServiceChannel m_channel;
};

} // namespace movara
