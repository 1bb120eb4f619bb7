#include "components/pages/admin-dashboard-page/admin-dashboard-page.view-model.h"

#include "components/pages/admin-dashboard-page/admin-texts.h"
#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara::admin {

AdminDashboardPageViewModel::AdminDashboardPageViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_isAdmin(m_services.isAdmin())
{
    // Somebody who is no administrator sees the title bar only: nothing is read for them.
    if (!m_isAdmin)
        return;
    if (m_services.startLoads)
        m_services.startLoads();
    makeCurrentList();
}

QString AdminDashboardPageViewModel::title() const
{
    return adminText(QStringLiteral("title"));
}

QStringList AdminDashboardPageViewModel::tabs() const
{
    QStringList tabs;
    for (const char *tab : {"messages", "supportTickets", "events", "workout", "recordings", "aiConversations"})
        tabs << adminText(QStringLiteral("tabs.") + QLatin1String(tab));
    return tabs;
}

void AdminDashboardPageViewModel::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextChanged();
}

void AdminDashboardPageViewModel::selectTab(int tab)
{
    if (!m_isAdmin || tab == m_selectedTab || tab < MessagesTab || tab > AiConversationsTab)
        return;
    m_selectedTab = tab;
    makeCurrentList();
    emit selectedTabChanged();
}

void AdminDashboardPageViewModel::makeCurrentList()
{
    // Leaving a tab drops its list, and with it any page still loading: a tab starts from its first page.
    if (m_currentList)
        m_currentList->deleteLater();
    m_currentList = m_services.makeList ? m_services.makeList(Tab(m_selectedTab), this) : nullptr;
}

void AdminDashboardPageViewModel::search()
{
    if (!m_isAdmin)
        return;
    const std::string text = m_searchText.toStdString();
    if (text.find('@') != std::string::npos) {
        // An address is matched exactly and never read as an organisation id.
        whenDone(this, m_services.userByEmail(text), [this](const std::optional<User> &user) { found(user); },
                 [this](const std::exception &) { found(std::nullopt); });
        return;
    }
    whenDone(
        this, m_services.userById(text),
        [this, text](const std::optional<User> &user) {
            if (user)
                found(user);
            else
                searchOrganization(text);
        },
        [this, text](const std::exception &) { searchOrganization(text); });
}

void AdminDashboardPageViewModel::searchOrganization(const std::string &id)
{
    whenDone(
        this, m_services.fetchOrganization(id),
        [this](const std::optional<Organization> &organization) {
            if (!organization || !organization->creatorUid) {
                found(std::nullopt);
                return;
            }
            whenDone(this, m_services.userById(*organization->creatorUid), [this](const std::optional<User> &user) { found(user); },
                     [this](const std::exception &) { found(std::nullopt); });
        },
        [this, id](const std::exception &error) {
            // A failed read says no more than that nobody was found.
            log().severe("error fetching organization " + id + ": " + error.what());
            found(std::nullopt);
        });
}

void AdminDashboardPageViewModel::found(const std::optional<User> &user)
{
    if (user)
        m_services.openClient(*user);
    else
        m_services.showSnackbar(adminText(QStringLiteral("userNotFound")));
}

} // namespace movara::admin
