#include "components/pages/coach-dashboard/archived-clients-tab.h"

#include "components/pages/coach-dashboard/member-pages.h"
#include "components/pages/coach-dashboard/refresh-counter.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

namespace movara::coaching {

ArchivedClientsTabViewModel::ArchivedClientsTabViewModel(MembersServices services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_refresh(new RefreshCounter(this))
{
    auto *texts = Texts::instance().coaching()->archived();
    LazyListConfiguration c = memberListConfiguration(m_services.archived, m_services.signedInUid);
    c.searchHint = texts->searchHint();
    c.listTitle = texts->listTitle();
    c.itemLabel = texts->itemLabel();
    c.emptyTitle = texts->emptyTitle();
    c.emptyText = texts->emptyText();
    c.emptyIcon = QStringLiteral("archive");
    c.noResultsTitle = texts->noResultsTitle();
    c.noResultsText = Texts::instance().coaching()->clients()->tryAdjusting();
    c.columns = memberColumns(texts->columnArchived());
    c.enableSelection = false;
    c.actions.push_back({QStringLiteral("unarchive"), texts->unarchiveUser(), [this](const ListRow &row) {
                             unarchive(std::any_cast<const User &>(row.item));
                         }});
    m_list = new DataConnectLazyListViewModel(std::move(c), *m_services.listFeedback, this);
    connect(m_refresh, &RefreshCounter::bumped, m_list, &DataConnectLazyListViewModel::onRefreshNotified);
}

ArchivedClientsTabViewModel::~ArchivedClientsTabViewModel() = default;

void ArchivedClientsTabViewModel::unarchive(const User &user)
{
    if (!m_services.dialogs || !m_services.unarchiveUser)
        return;
    auto *texts = Texts::instance().coaching()->archived();
    const std::string uid = user.uid;
    whenDone(this, m_services.dialogs->showConfirmDialog(texts->unarchiveText(), texts->unarchiveTitle()),
             [this, uid](std::optional<bool> confirmed) {
                 if (confirmed != true)
                     return;
                 auto *t = Texts::instance().coaching()->archived();
                 runMemberChange(this, m_services, m_services.unarchiveUser(uid), m_refresh, t->unarchived(),
                                 "Error unarchiving user: ", t->unarchiveError());
             },
             [](const std::exception &) {});
}

} // namespace movara::coaching
