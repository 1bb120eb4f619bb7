#pragma once

#include "embedding/event-channel.h"
#include "utils/platform-brightness.h"

#include <memory>

namespace movara {

/// The App's side of the desktop's appearance: follows the colour scheme that the host's appearance
/// service streams, into the platform brightness. Without that service the platform stays light.
class AppearanceClient {
public:
    static constexpr const char *kChannel = "movara/appearance";

    AppearanceClient(embedding::BinaryMessenger &messenger, PlatformBrightness &brightness);

    /// The brightness a streamed colour scheme names: "dark" is dark; anything else counts as light.
    static Brightness fromColorScheme(const embedding::EncodableValue &scheme);

private:
    std::unique_ptr<embedding::EventSubscription> m_subscription;
};

} // namespace movara
