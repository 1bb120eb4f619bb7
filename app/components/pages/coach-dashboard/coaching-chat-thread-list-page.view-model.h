#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara::coaching {

/// The workspace's messages page: "Message Clients" opens the member picker, and the conversation with the
/// chosen client is selected in the thread list once there is one.
class CoachingChatThreadListPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The messages route makes it.")
    /// Where the thread list will stand: the part of the App that brings it.
    Q_PROPERTY(QString threadListComesWith READ threadListComesWith CONSTANT)
public:
    /// Opens the picker of one client; what follows the choice is the picker's caller's.
    explicit CoachingChatThreadListPageViewModel(std::function<void()> pickClient, QObject *parent = nullptr)
        : QObject(parent), m_pickClient(std::move(pickClient))
    {
    }

    static QString threadListComesWith();

    Q_INVOKABLE void messageClients()
    {
        if (m_pickClient)
            m_pickClient();
    }

private:
    std::function<void()> m_pickClient;
};

} // namespace movara::coaching
