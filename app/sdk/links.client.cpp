#include "sdk/links.client.h"

#include <QMetaMethod>

#include <utility>

namespace movara {

LinksClient::LinksClient(embedding::BinaryMessenger &messenger, QObject *parent) : QObject(parent)
{
    m_subscription = embedding::EventChannel(messenger, kChannel)
                         .listen({}, {.onEvent = [this](const embedding::EncodableValue &link) {
                             if (const std::string *text = link.getIf<std::string>())
                                 receive(QString::fromStdString(*text));
                         }});
}

QStringList LinksClient::takeWaitingLinks()
{
    return std::exchange(m_waiting, {});
}

void LinksClient::receive(const QString &link)
{
    if (isSignalConnected(QMetaMethod::fromSignal(&LinksClient::linkReceived)))
        emit linkReceived(link);
    else
        m_waiting.append(link);
}

} // namespace movara
