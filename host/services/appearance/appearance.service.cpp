#include "host/services/appearance/appearance.service.h"

#include "host/services/appearance/portal-color-scheme.h"

#include <QObject>

namespace movara::host {

AppearanceService::AppearanceService(embedding::BinaryMessenger &messenger) : m_channel(messenger, kChannel)
{
    m_channel.setStreamHandler(embedding::StreamHandler{
        .onListen = [this](const embedding::EncodableValue &, std::unique_ptr<embedding::EventSink> sink)
            -> std::optional<embedding::StreamHandler::Error> {
            m_sink = std::move(sink);
            m_sink->success(m_colorScheme);
            return std::nullopt;
        },
        .onCancel = [this](const embedding::EncodableValue &) -> std::optional<embedding::StreamHandler::Error> {
            m_sink.reset();
            return std::nullopt;
        },
    });
}

AppearanceService::~AppearanceService()
{
    m_channel.setStreamHandler(std::nullopt);
}

void AppearanceService::setColorScheme(const std::string &scheme)
{
    if (scheme == m_colorScheme)
        return;
    m_colorScheme = scheme;
    if (m_sink)
        m_sink->success(m_colorScheme);
}

namespace {

/// The service together with the portal reader that feeds it, so that both go with the registrar.
class FollowedAppearance : public embedding::Plugin {
public:
    explicit FollowedAppearance(embedding::BinaryMessenger &messenger) : m_service(messenger)
    {
        QObject::connect(&m_portal, &PortalColorScheme::colorSchemeChanged, &m_portal,
                         [this](bool dark) { m_service.setColorScheme(dark ? AppearanceService::kDark
                                                                           : AppearanceService::kLight); });
        m_portal.start();
    }

private:
    AppearanceService m_service;
    PortalColorScheme m_portal;
};

} // namespace

void registerAppearanceService(embedding::PluginRegistrar &registrar)
{
    registrar.addPlugin(std::make_unique<FollowedAppearance>(registrar.messenger()));
}

} // namespace movara::host
