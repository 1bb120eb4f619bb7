#include "components/pages/coach-dashboard/leads-tab.h"

#include "api/dataconnect/_base.h"
#include "components/pages/coach-dashboard/member-cells.h"
#include "components/pages/coach-dashboard/member-dialogs.h"
#include "components/pages/coach-dashboard/refresh-counter.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/lists/lazy-list.view-model.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

namespace movara::coaching {

namespace {

ListPage pageOfLeads(const LeadPage &page)
{
    ListPage rows;
    for (const CoachingLead &lead : page.items)
        rows.rows.push_back(leadRow(lead));
    rows.totalCount = page.totalCount;
    rows.hasMore = page.hasMore;
    return rows;
}

/// The leads are ordered by their creation time, newest first until the coach asks otherwise.
bool ascendingOf(const std::optional<SortConfig> &sort)
{
    return sort ? sort->ascending : false;
}

} // namespace

LeadsTabViewModel::LeadsTabViewModel(MembersServices services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_refresh(new RefreshCounter(this))
{
    auto *texts = Texts::instance().coaching()->leads();
    LazyListConfiguration c;
    c.fetchPage = [fetch = m_services.fetchLeads](int size, int64_t offset, std::optional<SortConfig> sort) {
        return fetch(size, offset, ascendingOf(sort)).then(&pageOfLeads);
    };
    c.searchPage = [search = m_services.searchLeads](const QString &query, int size, int64_t offset,
                                                     std::optional<SortConfig> sort) {
        return search(query.toStdString(), size, offset, ascendingOf(sort)).then(&pageOfLeads);
    };
    c.createPlaceholder = &leadPlaceholderRow;
    c.pageSize = 50;
    c.searchDebounceMs = 500;
    c.initialSortColumn = QStringLiteral("createdAt");
    c.initialSortAscending = false;
    c.searchHint = texts->searchHint();
    c.listTitle = texts->listTitle();
    c.itemLabel = texts->itemLabel();
    c.emptyTitle = texts->emptyTitle();
    c.emptyText = texts->emptyText();
    c.emptyIcon = QStringLiteral("contact_mail");
    c.noResultsTitle = texts->noResultsTitle();
    c.noResultsText = Texts::instance().coaching()->clients()->tryAdjusting();
    c.columns = {{texts->columnEmail(), QStringLiteral("email"), true, 2},
                 {texts->columnMessage(), std::nullopt, false, 2},
                 {texts->columnCreated(), QStringLiteral("createdAt"), false, 1}};
    c.enableSelection = true;
    c.onItemTap = [this](const ListRow &row) { openLeadDetailsDialog(m_services, std::any_cast<const CoachingLead &>(row.item)); };
    c.actions.push_back({QStringLiteral("delete_outline"), texts->deleteLead(), [this](const ListRow &row) {
                             deleteLead(std::any_cast<const CoachingLead &>(row.item));
                         }});
    m_list = new DataConnectLazyListViewModel(std::move(c), *m_services.listFeedback, this);
    connect(m_refresh, &RefreshCounter::bumped, m_list, &DataConnectLazyListViewModel::onRefreshNotified);
}

LeadsTabViewModel::~LeadsTabViewModel() = default;

void LeadsTabViewModel::deleteLead(const CoachingLead &lead)
{
    if (!m_services.dialogs || !m_services.deleteLead || !lead.id)
        return;
    auto *texts = Texts::instance().coaching()->leads();
    const QList<DialogButton> buttons{DialogButton{texts->cancel(), DialogButtonStyle::Plain, false},
                                      DialogButton{texts->delete_(), DialogButtonStyle::FilledDestructive, true}};
    const std::string id = *lead.id;
    whenDone(this, m_services.dialogs->showConfirmDialog(texts->deleteText(), texts->deleteTitle(), buttons),
             [this, id](std::optional<bool> confirmed) {
                 if (confirmed != true)
                     return;
                 whenDone(this, m_services.deleteLead(id), [this] { m_refresh->bump(); },
                          [print = m_services.print](const std::exception &error) {
                              if (print)
                                  print(std::string("Error deleting lead: ") + error.what());
                          });
             },
             [](const std::exception &) {});
}

} // namespace movara::coaching
