#include "components/pages/coach-dashboard/coach-users-page.view-model.h"

#include "components/pages/coach-dashboard/archived-clients-tab.h"
#include "components/pages/coach-dashboard/clients-tab.h"
#include "components/pages/coach-dashboard/leads-tab.h"
#include "components/pages/coach-dashboard/refresh-counter.h"
#include "components/shared/lists/lazy-list.view-model.h"
#include "i18n/translations.generated.h"

#include <algorithm>

namespace movara::coaching {

CoachUsersPageViewModel::CoachUsersPageViewModel(MembersServices services, Options options, QObject *parent)
    : QObject(parent), m_options(std::move(options)), m_refresh(new RefreshCounter(this))
{
    m_isAuthenticated = services.signedInUid && services.signedInUid().has_value();
    m_showsTabs = !m_options.onConfirmSelection && services.isCoach && services.isCoach();
    if (m_options.initialSelectedIds)
        m_selectedIds.assign(m_options.initialSelectedIds->begin(), m_options.initialSelectedIds->end());
    if (!m_isAuthenticated)
        return;
    ClientsTabViewModel::Options clients;
    clients.onMemberSelected = m_options.onMemberSelected;
    clients.showActions = m_options.showActions;
    if (!m_showsTabs) {
        for (const auto &id : m_selectedIds)
            clients.initialSelectedIds.insert(QString::fromStdString(id));
        if (isSelectionMode())
            clients.onSelectionChanged = [this](const QSet<QString> &selected) { onSelectionChanged(selected); };
    }
    m_clients = new ClientsTabViewModel(services, std::move(clients), *m_refresh, this);
    if (m_showsTabs) {
        m_leads = new LeadsTabViewModel(services, this);
        m_archived = new ArchivedClientsTabViewModel(services, this);
    }
}

CoachUsersPageViewModel::~CoachUsersPageViewModel() = default;

QString CoachUsersPageViewModel::title() const
{
    auto *texts = Texts::instance().coaching()->members();
    return isSelectionMode() ? texts->selectTitle() : texts->title();
}

QStringList CoachUsersPageViewModel::tabTitles() const
{
    if (!m_showsTabs)
        return {};
    auto *texts = Texts::instance().coaching()->members();
    return {texts->tabClients(), texts->tabLeads(), texts->tabArchived()};
}

QString CoachUsersPageViewModel::confirmText() const
{
    return Texts::instance().coaching()->members()->confirm(int(m_selectedIds.size()));
}

void CoachUsersPageViewModel::onSelectionChanged(const QSet<QString> &selected)
{
    // The ids ticked before keep their place; the new ones follow in the list's order.
    std::erase_if(m_selectedIds, [&](const std::string &id) { return !selected.contains(QString::fromStdString(id)); });
    QStringList added;
    for (const QString &id : selected)
        if (std::find(m_selectedIds.begin(), m_selectedIds.end(), id.toStdString()) == m_selectedIds.end())
            added.append(id);
    added.sort();
    for (const QString &id : added)
        m_selectedIds.push_back(id.toStdString());
    emit selectionChanged();
}

void CoachUsersPageViewModel::showTab(int index)
{
    if (!m_leads || index == m_currentTab || index < 0 || index > 2)
        return;
    m_currentTab = index;
    emit currentTabChanged();
    DataConnectLazyListViewModel *shown = index == 0 ? m_clients->list() : index == 1 ? m_leads->list() : m_archived->list();
    shown->reload();
}

void CoachUsersPageViewModel::confirmSelection()
{
    if (m_options.onConfirmSelection)
        m_options.onConfirmSelection(m_selectedIds);
}

} // namespace movara::coaching
