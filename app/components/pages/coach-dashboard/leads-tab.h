#pragma once

#include "components/pages/coach-dashboard/coach-dashboard-services.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace movara {
class DataConnectLazyListViewModel;
} // namespace movara

namespace movara::coaching {

class RefreshCounter;

/// The paged, searchable table of the organisation's enquiries, newest first, with deletion; a row opens the
/// enquiry in its dialog.
class LeadsTabViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the members page.")
    Q_MOC_INCLUDE("components/shared/lists/lazy-list.view-model.h")
    Q_PROPERTY(movara::DataConnectLazyListViewModel *list READ list CONSTANT)
public:
    explicit LeadsTabViewModel(MembersServices services, QObject *parent = nullptr);
    ~LeadsTabViewModel() override;

    DataConnectLazyListViewModel *list() const { return m_list; }
    /// Asks, then deletes and reloads. A failed deletion is only printed: the row stays and nothing is shown.
    void deleteLead(const CoachingLead &lead);

private:
    MembersServices m_services;
    RefreshCounter *m_refresh = nullptr;
    DataConnectLazyListViewModel *m_list = nullptr;
};

} // namespace movara::coaching
