#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>

class QQmlEngine;
class QJSEngine;

namespace movara {

class AIAssistantPageViewModel;
class AIAssistantState;

/// What the assistant buttons reach of the App: the remote switches for the signed-in user, the
/// conversations, the chat page of the floating panel and the full-screen route. The composition root
/// installs the services; without them no button shows.
class AIAssistantButtons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Raised each time the access may have changed (remote values applied, another user signed in).
    Q_PROPERTY(int accessVersion READ accessVersion NOTIFY accessChanged)
public:
    /// Below this window width the chat opens as a full-screen route, from it as a panel over the page.
    static constexpr double kPanelWidth = 1200;

    struct Services {
        /// The value of a remote switch ("none", "coach" or "user"); none when unknown.
        std::function<std::optional<std::string>(const std::string &switchKey)> switchValue;
        std::function<bool()> isSignedIn = [] { return false; };
        std::function<bool()> isCoach = [] { return false; };
        /// The conversation of an instance id, made with that assistant's server function on first use.
        std::function<AIAssistantState &(const std::string &instanceId)> instance;
        std::function<void(const std::string &instanceId, const std::optional<std::string> &clientId,
                           const QString &contextLabel)>
            openFullscreen;
        /// The chat page of a floating panel, whose close control runs onClose.
        std::function<AIAssistantPageViewModel *(const std::string &instanceId, const std::optional<std::string> &clientId,
                                                 const QString &contextLabel, std::function<void()> onClose)>
            makeChatPage;
    };

    /// No default constructor: Qt 6.4 would build the singleton with it instead of using create().
    explicit AIAssistantButtons(QObject *parent);

    static AIAssistantButtons *create(QQmlEngine *, QJSEngine *);
    /// The process's one instance.
    static AIAssistantButtons &current();

    const Services &services() const { return m_services; }
    void setServices(Services services);
    int accessVersion() const { return m_accessVersion; }
    /// Whether the switches let the signed-in user have the assistant of the instance.
    Q_INVOKABLE bool allows(const QString &instanceId) const;
    /// Access is to be evaluated again.
    void accessMayHaveChanged();

signals:
    void accessChanged();

private:
    bool admits(const char *switchKey) const;

    Services m_services;
    int m_accessVersion = 0;
};

} // namespace movara
