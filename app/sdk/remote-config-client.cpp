#include "sdk/remote-config-client.h"

#include "sdk/stream-listener.h"

#include "embedding/json-method-call.h"

namespace movara {

QFuture<void> RemoteConfigClient::setConfigSettings(int64_t fetchTimeoutMs, int64_t minimumFetchIntervalMs) const
{
    return m_channel.send("setConfigSettings",
                          Json{{"fetchTimeoutMs", fetchTimeoutMs}, {"minimumFetchIntervalMs", minimumFetchIntervalMs}});
}

QFuture<void> RemoteConfigClient::setDefaults(const std::map<std::string, std::string> &defaults) const
{
    Json map = Json::object();
    for (const auto &[key, value] : defaults)
        map[key] = value;
    return m_channel.send("setDefaults", Json{{"defaults", map}});
}

QFuture<RemoteConfigFetch> RemoteConfigClient::fetchAndActivate() const
{
    return embedding::invokeJsonMethodForReply(m_channel.messenger(), m_channel.name(), "fetchAndActivate", Json())
        .then([](const embedding::JsonMethodReply &reply) {
            if (reply.failure)
                return RemoteConfigFetch{false, reply.failure};
            return RemoteConfigFetch{reply.value.get<bool>(), std::nullopt};
        });
}

QFuture<bool> RemoteConfigClient::activate() const
{
    return m_channel.call("activate").then([](const Json &reply) { return reply.get<bool>(); });
}

QFuture<RemoteConfigValue> RemoteConfigClient::getValue(const std::string &key) const
{
    return m_channel.call("getValue", Json{{"key", key}}).then([](const Json &reply) {
        return RemoteConfigValue{json::reqString(reply, "value"), json::reqString(reply, "source")};
    });
}

QFuture<RemoteConfigInfo> RemoteConfigClient::getInfo() const
{
    return m_channel.call("getInfo").then([](const Json &reply) {
        return RemoteConfigInfo{json::reqString(reply, "lastFetchStatus"), json::optInt(reply, "lastFetchTime")};
    });
}

std::unique_ptr<ListenerRegistration> RemoteConfigClient::onConfigUpdated(
    std::function<void(const std::vector<std::string> &)> onUpdate) const
{
    return listenToStream(
        m_channel.messenger(), kUpdatesChannel,
        [onUpdate](const Json &event) { onUpdate(json::optStringList(event, "updatedKeys").value_or(std::vector<std::string>{})); },
        {});
}

} // namespace movara
