#pragma once

#include "embedding/event-channel.h"
#include "embedding/plugin-registry.h"
#include "host/services/backend/backend-host.h"

#include <QFileSystemWatcher>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace movara::host {

/// Remote configuration from a JSON file of text values ("remote-config.json" in the user's configuration
/// folder) in place of the hosted service. Fetching reads the file, at most once per minimum fetch
/// interval and within the fetch time-out; activating makes the fetched values the ones the App reads.
/// A change of the file is announced on "movara/remote_config/updates".
///
/// Method channel "movara/remote_config": "setConfigSettings" {fetchTimeoutMs, minimumFetchIntervalMs},
/// "setDefaults" {defaults}, "fetchAndActivate" (true when new values became active), "activate",
/// "getValue" {key} -> {value, source: "default" | "remote" | "static"}, "getInfo" -> {lastFetchStatus,
/// lastFetchTime}. The assistants' switches read "none" while "ai-endpoint.json" names no language model.
class RemoteConfigService : public std::enable_shared_from_this<RemoteConfigService> {
public:
    static constexpr const char *kChannel = "movara/remote_config";
    static constexpr const char *kUpdatesChannel = "movara/remote_config/updates";
    static constexpr const char *kFileName = "remote-config.json";

    static std::shared_ptr<RemoteConfigService> create(embedding::BinaryMessenger &messenger, BackendHost &backend);
    static void registerWith(embedding::PluginRegistrar &registrar);

private:
    using Values = std::map<std::string, std::string>;

    explicit RemoteConfigService(BackendHost &backend);
    void setConfigSettings(const ServiceArgs &args, const ServiceReply &reply);
    void setDefaults(const ServiceArgs &args, const ServiceReply &reply);
    void fetchAndActivate(const ServiceArgs &args, const ServiceReply &reply);
    void activate(const ServiceArgs &args, const ServiceReply &reply);
    void getValue(const ServiceArgs &args, const ServiceReply &reply);
    void getInfo(const ServiceArgs &args, const ServiceReply &reply);
    void answerValue(const std::string &key, const ServiceReply &reply);
    /// The switches of the assistants, which read "none" while no language model is configured.
    static bool isAssistantSwitch(const std::string &key);
    void readAssistantsConfigured(std::function<void(bool)> done);
    static const MethodTable<RemoteConfigService> kMethods;

    /// Reads the file on the worker; done gets the values or none when there is no valid file.
    void readFile(std::function<void(std::optional<Values>)> done);
    bool activateFetched();
    void watch();

    BackendHost &m_backend;
    QString m_filePath;
    QString m_endpointPath;
    std::optional<bool> m_assistantsConfigured;
    int64_t m_fetchTimeoutMs = 60'000;
    int64_t m_minimumFetchIntervalMs = 12 * 60 * 60 * 1000;
    Values m_defaults;
    Values m_fetched;
    Values m_active;
    std::optional<int64_t> m_lastFetchTime;
    std::string m_lastFetchStatus = "noFetchYet";
    std::shared_ptr<embedding::EventSink> m_updatesSink;
    QFileSystemWatcher m_watcher;
};

} // namespace movara::host
