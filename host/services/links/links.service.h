#pragma once

#include "embedding/event-channel.h"
#include "embedding/plugin-registry.h"

#include <memory>
#include <string>
#include <vector>

namespace movara::host {

/// The links the desktop hands the running program (a clicked "movara:" link, passed on by a second start),
/// streamed to the App on its event channel. Links that come before the App listens wait for it.
class LinksService : public embedding::Plugin {
public:
    static constexpr const char *kChannel = "movara/links";

    explicit LinksService(embedding::BinaryMessenger &messenger);
    ~LinksService() override;

    void openLink(const std::string &link);

private:
    embedding::EventChannel m_channel;
    std::unique_ptr<embedding::EventSink> m_sink;
    std::vector<std::string> m_waiting;
};

/// The registration entry; the service lives with the registrar, and the host hands it links.
LinksService &registerLinksService(embedding::PluginRegistrar &registrar);

} // namespace movara::host
