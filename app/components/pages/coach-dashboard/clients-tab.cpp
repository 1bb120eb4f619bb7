#include "components/pages/coach-dashboard/clients-tab.h"

#include "api/dataconnect/_base.h"
#include "components/pages/coach-dashboard/member-cells.h"
#include "components/pages/coach-dashboard/member-dialogs.h"
#include "components/pages/coach-dashboard/member-pages.h"
#include "components/pages/coach-dashboard/refresh-counter.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"
#include "components/shared/lists/lazy-list.view-model.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

namespace movara::coaching {

ClientsTabViewModel::ClientsTabViewModel(MembersServices services, Options options, RefreshCounter &refresh, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_options(std::move(options)), m_refresh(&refresh),
      m_isCoach(m_services.isCoach && m_services.isCoach())
{
    auto *texts = Texts::instance().coaching()->clients();
    const MemberList &members = m_isCoach ? m_services.clients : m_services.coaches;
    LazyListConfiguration c = memberListConfiguration(members, m_services.signedInUid);
    c.searchHint = m_isCoach ? texts->searchHint() : texts->coachesSearchHint();
    c.listTitle = m_isCoach ? texts->listTitle() : texts->coachesTitle();
    c.itemLabel = m_isCoach ? texts->itemLabel() : texts->coachesItemLabel();
    c.emptyTitle = m_isCoach ? texts->emptyTitle() : texts->coachesEmptyTitle();
    c.emptyText = m_isCoach ? texts->emptyText() : texts->coachesEmptyText();
    c.emptyIcon = QStringLiteral("group");
    c.hasEmptyAction = m_isCoach;
    c.noResultsTitle = m_isCoach ? texts->noResultsTitle() : texts->noCoachesFound();
    c.noResultsText = texts->tryAdjusting();
    c.columns = memberColumns(texts->columnSignUp());
    c.enableSelection = true;
    c.initialSelection = m_options.initialSelectedIds;
    c.onSelectionChanged = m_options.onSelectionChanged;
    c.onItemTap = [this](const ListRow &row) {
        const User &user = std::any_cast<const User &>(row.item);
        if (m_options.onMemberSelected)
            m_options.onMemberSelected(user);
        else if (m_services.openClient)
            m_services.openClient(user.uid);
    };
    if (m_options.showActions) {
        c.actions.push_back({QStringLiteral("visibility"), texts->viewUser(), [this](const ListRow &row) {
                                 if (m_services.openClient)
                                     m_services.openClient(row.id.toStdString());
                             }});
        if (m_isCoach)
            c.actions.push_back({QStringLiteral("archive"), texts->archiveUser(), [this](const ListRow &row) {
                                     archive(std::any_cast<const User &>(row.item));
                                 }});
    }
    m_list = new DataConnectLazyListViewModel(std::move(c), *m_services.listFeedback, this);
    connect(&refresh, &RefreshCounter::bumped, m_list, &DataConnectLazyListViewModel::onRefreshNotified);
}

ClientsTabViewModel::~ClientsTabViewModel() = default;

QString ClientsTabViewModel::inviteText() const
{
    return Texts::instance().coaching()->clients()->inviteClient();
}

QString ClientsTabViewModel::inviteFirstText() const
{
    return Texts::instance().coaching()->clients()->inviteFirstClient();
}

void ClientsTabViewModel::invite()
{
    if (!m_isCoach || !m_services.inviteMember)
        return;
    QPointer<ClientsTabViewModel> self(this);
    const auto inviteMember = m_services.inviteMember;
    openCreateMemberDialog(m_services, [self, inviteMember](const std::string &email, const std::string &name, bool sendEmail) {
        return inviteMember(email, name, sendEmail).then([self](std::optional<Json> answer) {
            // The new client is listed once the table has loaded again; a failure leaves it as it was.
            if (answer && self && self->m_refresh)
                self->m_refresh->bump();
            return answer;
        });
    });
}

void ClientsTabViewModel::archive(const User &user)
{
    if (!m_services.dialogs || !m_services.archiveUser)
        return;
    auto *texts = Texts::instance().coaching()->clients();
    const std::string uid = user.uid;
    whenDone(this, m_services.dialogs->showConfirmDialog(texts->archiveText(), texts->archiveTitle()),
             [this, uid](std::optional<bool> confirmed) {
                 if (confirmed != true)
                     return;
                 runMemberChange(this, m_services, m_services.archiveUser(uid), m_refresh,
                                 Texts::instance().coaching()->clients()->archived(), "Error archiving user: ",
                                 Texts::instance().coaching()->clients()->archiveError());
             },
             [](const std::exception &) {});
}

} // namespace movara::coaching
