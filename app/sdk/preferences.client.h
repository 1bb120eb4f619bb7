#pragma once

#include "embedding/method-channel.h"
#include "utils/preferences.interface.h"

namespace movara {

/// The App's side of the device preferences store: speaks to the host's preferences service over its
/// channel. Failures of the host arrive as failed futures (PlatformException, MissingPluginException).
class PreferencesClient : public IPreferences {
public:
    static constexpr const char *kChannel = "movara/preferences";

    explicit PreferencesClient(embedding::BinaryMessenger &messenger) : m_channel(messenger, kChannel) {}

    QFuture<PreferenceMap> getAll() override;
    QFuture<void> set(const std::string &key, const PreferenceValue &value) override;
    QFuture<void> remove(const std::string &key) override;

private:
    embedding::MethodChannel m_channel;
};

} // namespace movara
