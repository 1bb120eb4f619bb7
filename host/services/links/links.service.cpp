#include "host/services/links/links.service.h"

#include <utility>

namespace movara::host {

LinksService::LinksService(embedding::BinaryMessenger &messenger) : m_channel(messenger, kChannel)
{
    m_channel.setStreamHandler(embedding::StreamHandler{
        .onListen = [this](const embedding::EncodableValue &, std::unique_ptr<embedding::EventSink> sink)
            -> std::optional<embedding::StreamHandler::Error> {
            m_sink = std::move(sink);
            for (const std::string &link : std::exchange(m_waiting, {}))
                m_sink->success(link);
            return std::nullopt;
        },
        .onCancel = [this](const embedding::EncodableValue &) -> std::optional<embedding::StreamHandler::Error> {
            m_sink.reset();
            return std::nullopt;
        },
    });
}

LinksService::~LinksService()
{
    m_channel.setStreamHandler(std::nullopt);
}

void LinksService::openLink(const std::string &link)
{
    if (m_sink)
        m_sink->success(link);
    else
        m_waiting.push_back(link);
}

LinksService &registerLinksService(embedding::PluginRegistrar &registrar)
{
    auto service = std::make_unique<LinksService>(registrar.messenger());
    LinksService &kept = *service;
    registrar.addPlugin(std::move(service));
    return kept;
}

} // namespace movara::host
