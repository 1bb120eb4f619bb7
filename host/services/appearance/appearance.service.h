#pragma once

#include "embedding/event-channel.h"
#include "embedding/plugin-registry.h"

#include <memory>
#include <string>

namespace movara::host {

/// The desktop's appearance on its event channel: a listener first gets the current colour scheme
/// ("light" or "dark"), then every change. Until the desktop answers, the scheme is light.
class AppearanceService : public embedding::Plugin {
public:
    static constexpr const char *kChannel = "movara/appearance";
    static constexpr const char *kLight = "light";
    static constexpr const char *kDark = "dark";

    explicit AppearanceService(embedding::BinaryMessenger &messenger);
    ~AppearanceService() override;

    const std::string &colorScheme() const { return m_colorScheme; }
    /// Takes a new reading of the desktop; a listener hears of it only when it changes.
    void setColorScheme(const std::string &scheme);

private:
    embedding::EventChannel m_channel;
    std::unique_ptr<embedding::EventSink> m_sink;
    std::string m_colorScheme = kLight;
};

/// The registration entry: the service, following the desktop portal where one answers.
void registerAppearanceService(embedding::PluginRegistrar &registrar);

} // namespace movara::host
