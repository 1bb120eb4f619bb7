#include "sdk/appearance.client.h"

namespace movara {

AppearanceClient::AppearanceClient(embedding::BinaryMessenger &messenger, PlatformBrightness &brightness)
{
    // A refused or missing stream leaves the platform light, as a desktop without a portal does.
    m_subscription = embedding::EventChannel(messenger, kChannel)
                         .listen({}, {.onEvent = [&brightness](const embedding::EncodableValue &scheme) {
                             brightness.setBrightness(fromColorScheme(scheme));
                         }});
}

Brightness AppearanceClient::fromColorScheme(const embedding::EncodableValue &scheme)
{
    const std::string *text = scheme.getIf<std::string>();
    return text && *text == "dark" ? Brightness::dark : Brightness::light;
}

} // namespace movara
