#pragma once

#include "components/pages/coach-dashboard/coach-dashboard-services.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace movara {
class DataConnectLazyListViewModel;
} // namespace movara

namespace movara::coaching {

class RefreshCounter;

/// The paged, searchable table of the organisation's archived clients, from which a coach restores one.
class ArchivedClientsTabViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the members page.")
    Q_MOC_INCLUDE("components/shared/lists/lazy-list.view-model.h")
    Q_PROPERTY(movara::DataConnectLazyListViewModel *list READ list CONSTANT)
public:
    explicit ArchivedClientsTabViewModel(MembersServices services, QObject *parent = nullptr);
    ~ArchivedClientsTabViewModel() override;

    DataConnectLazyListViewModel *list() const { return m_list; }
    /// Asks, restores behind the spinner, reloads and says so; a failure shows "Error unarchiving user".
    void unarchive(const User &user);

private:
    MembersServices m_services;
    RefreshCounter *m_refresh = nullptr;
    DataConnectLazyListViewModel *m_list = nullptr;
};

} // namespace movara::coaching
