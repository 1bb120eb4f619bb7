#pragma once

#include "embedding/event-channel.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace movara {

/// The App's side of the links the desktop hands the running program: each arrives as linkReceived. Without
/// the host's service, none arrives. The host hands over the links that waited for the App as soon as the App
/// listens, before the App's frame can follow them: those are kept until it takes them (takeWaitingLinks).
class LinksClient : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kChannel = "movara/links";

    explicit LinksClient(embedding::BinaryMessenger &messenger, QObject *parent = nullptr);

    /// The links that arrived while nothing followed linkReceived, oldest first; kept no longer.
    QStringList takeWaitingLinks();

signals:
    void linkReceived(const QString &link);

private:
    void receive(const QString &link);

    std::unique_ptr<embedding::EventSubscription> m_subscription;
    QStringList m_waiting;
};

} // namespace movara
