#pragma once

#include "embedding/event-channel.h"

#include <QObject>
#include <QString>

#include <memory>

namespace movara {

/// The App's side of the links the desktop hands the running program: each arrives as linkReceived. Without
/// the host's service, none arrives.
class LinksClient : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kChannel = "movara/links";

    explicit LinksClient(embedding::BinaryMessenger &messenger, QObject *parent = nullptr);

signals:
    void linkReceived(const QString &link);

private:
    std::unique_ptr<embedding::EventSubscription> m_subscription;
};

} // namespace movara
