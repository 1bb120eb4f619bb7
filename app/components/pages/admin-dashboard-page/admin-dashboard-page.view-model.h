#pragma once

#include "models/organization.model.h"
#include "models/user.model.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>

namespace movara::admin {

/// The administrator console: the user search and the six tabs, of which only the selected one exists.
class AdminDashboardPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The router builds the console")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool isAdmin READ isAdmin CONSTANT)
    Q_PROPERTY(QStringList tabs READ tabs CONSTANT)
    Q_PROPERTY(int selectedTab READ selectedTab NOTIFY selectedTabChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    /// The selected tab's list, made anew whenever the tab is selected; none for the tabs that bring their own.
    Q_PROPERTY(QObject *currentList READ currentList NOTIFY selectedTabChanged)

public:
    enum Tab { MessagesTab, SupportTicketsTab, EventsTab, WorkoutTab, RecordingsTab, AiConversationsTab };
    Q_ENUM(Tab)

    struct Services {
        /// Whether the signed-in user is an administrator (as the user's record says).
        std::function<bool()> isAdmin;
        /// The loads the console starts and does not wait for: the user cache and the user events.
        std::function<void()> startLoads;
        /// None when there is no such user or the lookup fails.
        std::function<QFuture<std::optional<User>>(const std::string &uid)> userById;
        /// The user whose "email" is exactly the text.
        std::function<QFuture<std::optional<User>>(const std::string &email)> userByEmail;
        std::function<QFuture<std::optional<Organization>>(const std::string &id)> fetchOrganization;
        std::function<void(const User &user)> openClient;
        std::function<void(const QString &text)> showSnackbar;
        /// Makes the list of a tab, owned by the parent; null for the tabs whose views load by themselves.
        std::function<QObject *(Tab tab, QObject *parent)> makeList;
    };

    explicit AdminDashboardPageViewModel(Services services, QObject *parent = nullptr);

    QString title() const;
    bool isAdmin() const { return m_isAdmin; }
    QStringList tabs() const;
    int selectedTab() const { return m_selectedTab; }
    QString searchText() const { return m_searchText; }
    QObject *currentList() const { return m_currentList; }

    Q_INVOKABLE void setSearchText(const QString &text);
    Q_INVOKABLE void selectTab(int tab);
    /// Finds the user by e-mail address, user id or organisation id (its creator) and opens the client page.
    Q_INVOKABLE void search();

signals:
    void selectedTabChanged();
    void searchTextChanged();

private:
    void makeCurrentList();
    void searchOrganization(const std::string &id);
    void found(const std::optional<User> &user);

    Services m_services;
    bool m_isAdmin = false;
    int m_selectedTab = MessagesTab;
    QString m_searchText;
    QPointer<QObject> m_currentList;
};

} // namespace movara::admin
