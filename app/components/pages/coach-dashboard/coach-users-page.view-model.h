#pragma once

#include "components/pages/coach-dashboard/coach-dashboard-services.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace movara::coaching {

class ArchivedClientsTabViewModel;
class ClientsTabViewModel;
class LeadsTabViewModel;
class RefreshCounter;

/// The coach's page of people: three tabs (clients, leads, archived) for a coach, one list otherwise, and the
/// same page as a picker of one client or of several. The mode is fixed when the page is made.
class CoachUsersPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the members route.")
    Q_MOC_INCLUDE("components/pages/coach-dashboard/clients-tab.h")
    Q_MOC_INCLUDE("components/pages/coach-dashboard/leads-tab.h")
    Q_MOC_INCLUDE("components/pages/coach-dashboard/archived-clients-tab.h")
    Q_PROPERTY(bool isAuthenticated READ isAuthenticated CONSTANT)
    Q_PROPERTY(bool showsTabs READ showsTabs CONSTANT)
    Q_PROPERTY(bool isSelectionMode READ isSelectionMode CONSTANT)
    Q_PROPERTY(bool isMainNavigation READ isMainNavigation CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QStringList tabTitles READ tabTitles CONSTANT)
    Q_PROPERTY(int currentTab READ currentTab NOTIFY currentTabChanged)
    Q_PROPERTY(QString confirmText READ confirmText NOTIFY selectionChanged)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY selectionChanged)
    Q_PROPERTY(movara::coaching::ClientsTabViewModel *clients READ clients CONSTANT)
    Q_PROPERTY(movara::coaching::LeadsTabViewModel *leads READ leads CONSTANT)
    Q_PROPERTY(movara::coaching::ArchivedClientsTabViewModel *archived READ archived CONSTANT)
public:
    struct Options {
        /// Called with the tapped client; without it a tap opens the client page.
        std::function<void(const User &)> onMemberSelected;
        /// Makes the page a picker of several; called by the confirm button with the ids in the order ticked.
        std::function<void(const std::vector<std::string> &)> onConfirmSelection;
        std::optional<std::set<std::string>> initialSelectedIds;
        bool showActions = true;
    };

    CoachUsersPageViewModel(MembersServices services, Options options, QObject *parent = nullptr);
    ~CoachUsersPageViewModel() override;

    bool isAuthenticated() const { return m_isAuthenticated; }
    bool showsTabs() const { return m_showsTabs; }
    bool isSelectionMode() const { return bool(m_options.onConfirmSelection); }
    /// A picker shows a back button instead of the workspace's menu button.
    bool isMainNavigation() const { return !m_options.onConfirmSelection && !m_options.onMemberSelected; }
    QString title() const;
    QStringList tabTitles() const;
    QString confirmText() const;
    bool canConfirm() const { return !m_selectedIds.empty(); }
    const std::vector<std::string> &selectedIds() const { return m_selectedIds; }

    ClientsTabViewModel *clients() const { return m_clients; }
    LeadsTabViewModel *leads() const { return m_leads; }
    ArchivedClientsTabViewModel *archived() const { return m_archived; }

    int currentTab() const { return m_currentTab; }

    /// Shows the tab at `index` and loads its first page again: the tabs stay alive while the page lives, and
    /// what another tab changed (a client archived or restored) must show when this one is looked at again.
    Q_INVOKABLE void showTab(int index);
    Q_INVOKABLE void confirmSelection();

signals:
    void selectionChanged();
    void currentTabChanged();

private:
    void onSelectionChanged(const QSet<QString> &selected);

    Options m_options;
    bool m_isAuthenticated = false;
    bool m_showsTabs = false;
    int m_currentTab = 0;
    /// In the order the ids were ticked.
    std::vector<std::string> m_selectedIds;
    RefreshCounter *m_refresh = nullptr;
    ClientsTabViewModel *m_clients = nullptr;
    LeadsTabViewModel *m_leads = nullptr;
    ArchivedClientsTabViewModel *m_archived = nullptr;
};

} // namespace movara::coaching
