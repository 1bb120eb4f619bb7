#include "api/remote_config.h"

#include "utils/debug-print.h"
#include "utils/logging.h"

#include <QDateTime>

namespace movara::remote_config {

namespace {

struct Switch {
    const char *remoteKey;
    const char *name;
};

// In the order in which they are applied.
constexpr Switch kSwitches[] = {
    {"allow_personal_program_assistant", "ALLOW_PERSONAL_PROGRAM_ASSISTANT"},
    {"allow_ai_assistant", "ALLOW_AI_ASSISTANT"},
    {"allow_workout_assistant", "ALLOW_WORKOUT_ASSISTANT"},
    {"allow_routine_ai_assistant", "ALLOW_ROUTINE_AI_ASSISTANT"},
};

/// The local installation in place of the hosted project.
constexpr const char *kProjectId = "movara-local";

QFuture<void> applySwitch(RemoteConfigClient &client, EditionConfig &edition, size_t index)
{
    if (index == std::size(kSwitches))
        return QtFuture::makeReadyFuture();
    const Switch &flag = kSwitches[index];
    return client.getValue(flag.remoteKey)
        .then([&client, &edition, index, flag](const RemoteConfigValue &value) {
            log().info(std::string("[RC] ") + flag.remoteKey + " = \"" + value.value + "\" (source: " + value.source + ")");
            if (!value.value.empty()) {
                edition.applyRemoteValue(flag.remoteKey, value.value);
                debugPrint(std::string("[RC] Updated ") + flag.name + " to \"" + value.value + "\"");
            }
            return applySwitch(client, edition, index + 1);
        })
        .unwrap();
}

} // namespace

LatestValue<int> &remoteConfigVersion()
{
    static LatestValue<int> *version = [] {
        auto *value = new LatestValue<int>();
        value->add(0);
        return value;
    }();
    return *version;
}

QFuture<void> applyFromRemoteConfig(RemoteConfigClient &client, EditionConfig &edition)
{
    return applySwitch(client, edition, 0).then([]() {
        remoteConfigVersion().add(remoteConfigVersion().value().value_or(0) + 1);
    });
}

QFuture<void> initRemoteConfig(RemoteConfigClient &client, EditionConfig &edition, RemoteConfigSession &session)
{
    log().info(std::string("[RC] init starting \u2014 firebase project: ") + kProjectId);
    return client.setConfigSettings(kFetchTimeoutMs, kMinimumFetchIntervalMs)
        .then([&client, &edition]() { return client.setDefaults(edition.remoteDefaults()); })
        .unwrap()
        .then([&client]() {
            return client.fetchAndActivate()
                .then([](const RemoteConfigFetch &fetch) {
                    if (fetch.failure)
                        log().warning(std::string("[RC] fetchAndActivate failed: ") + fetch.failure->what() + "\n");
                    else
                        log().info(std::string("[RC] fetchAndActivate returned ") + (fetch.activated ? "true" : "false") +
                                   " (true = new values fetched)");
                })
                .onFailed([](const std::exception &error) {
                    log().warning(std::string("[RC] fetchAndActivate failed: ") + error.what() + "\n");
                });
        })
        .unwrap()
        .then([&client]() { return client.getInfo(); })
        .unwrap()
        .then([&client, &edition, &session](const RemoteConfigInfo &info) {
            const std::string time = info.lastFetchTime
                                         ? QDateTime::fromMSecsSinceEpoch(*info.lastFetchTime).toString(Qt::ISODateWithMs).toStdString()
                                         : std::string("none");
            log().info("[RC] last fetch status: " + info.lastFetchStatus + ", time: " + time);
            return applyFromRemoteConfig(client, edition).then([&client, &edition, &session]() {
                session.updates = client.onConfigUpdated([&client, &edition](const std::vector<std::string> &) {
                    client.activate().then([&client, &edition](bool) { applyFromRemoteConfig(client, edition); });
                });
            });
        })
        .unwrap();
}

} // namespace movara::remote_config
