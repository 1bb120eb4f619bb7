#pragma once

#include "components/pages/coach-dashboard/coach-dashboard-services.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace movara {
class DataConnectLazyListViewModel;
} // namespace movara

namespace movara::coaching {

class RefreshCounter;

/// The paged, searchable table of the organisation's people: for a coach its clients, with invitations, the
/// client page and archiving; for anyone else its coaches. Which list it is, is decided when it is made.
class ClientsTabViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the members page.")
    Q_MOC_INCLUDE("components/shared/lists/lazy-list.view-model.h")
    Q_PROPERTY(movara::DataConnectLazyListViewModel *list READ list CONSTANT)
    Q_PROPERTY(bool canInvite READ canInvite CONSTANT)
    Q_PROPERTY(QString inviteText READ inviteText CONSTANT)
    Q_PROPERTY(QString inviteFirstText READ inviteFirstText CONSTANT)
public:
    struct Options {
        /// Called with the tapped member instead of opening the client page.
        std::function<void(const User &)> onMemberSelected;
        QSet<QString> initialSelectedIds;
        bool showActions = true;
        /// Called after every change of the ticked rows.
        std::function<void(const QSet<QString> &)> onSelectionChanged;
    };

    ClientsTabViewModel(MembersServices services, Options options, RefreshCounter &refresh, QObject *parent = nullptr);
    ~ClientsTabViewModel() override;

    DataConnectLazyListViewModel *list() const { return m_list; }
    bool isCoachList() const { return m_isCoach; }
    bool canInvite() const { return m_isCoach; }
    QString inviteText() const;
    QString inviteFirstText() const;

    /// Opens the new member dialog; a successful invitation reloads the table.
    Q_INVOKABLE void invite();
    /// Asks, archives behind the spinner, reloads and says so; a failure shows "Error archiving user".
    void archive(const User &user);

private:
    MembersServices m_services;
    Options m_options;
    QPointer<RefreshCounter> m_refresh;
    bool m_isCoach = false;
    DataConnectLazyListViewModel *m_list = nullptr;
};

} // namespace movara::coaching
