#include "sdk/links.client.h"

namespace movara {

LinksClient::LinksClient(embedding::BinaryMessenger &messenger, QObject *parent) : QObject(parent)
{
    m_subscription = embedding::EventChannel(messenger, kChannel)
                         .listen({}, {.onEvent = [this](const embedding::EncodableValue &link) {
                             if (const std::string *text = link.getIf<std::string>())
                                 emit linkReceived(QString::fromStdString(*text));
                         }});
}

} // namespace movara
