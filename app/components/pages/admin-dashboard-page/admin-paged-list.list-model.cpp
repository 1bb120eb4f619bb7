#include "components/pages/admin-dashboard-page/admin-paged-list.list-model.h"

#include "i18n/translations.generated.h"
#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara::admin {

AdminPagedListModel::Body AdminPagedListModel::body() const
{
    if (shownCount() > 0)
        return BodyRows;
    if (m_isLoading)
        return BodySpinner;
    return m_error ? BodyError : BodyEmpty;
}

AdminPagedListModel::Footer AdminPagedListModel::footer() const
{
    const bool loaded = loadedCount() > 0;
    if (m_isLoading && loaded)
        return FooterSpinner;
    if (m_error && loaded)
        return FooterError;
    return m_hasMore ? FooterLoadMore : FooterAllLoaded;
}

QString AdminPagedListModel::errorMessage() const
{
    return m_error ? errorStateMessage(*m_error) : QString();
}

QString AdminPagedListModel::footerText() const
{
    switch (footer()) {
    case FooterError: return Texts::instance().app()->adminDashboard()->failedToLoadMore(error());
    case FooterAllLoaded: return allLoadedText();
    case FooterLoadMore: return QStringLiteral("Load more (next 50)");
    case FooterSpinner: break;
    }
    return {};
}

void AdminPagedListModel::loadMore()
{
    if (m_isLoading || !m_hasMore)
        return;
    m_isLoading = true;
    m_error.reset();
    emit pagingChanged();
    // A list left before its page arrives is gone, and the page with it.
    whenDone(
        this, fetchPage(),
        [this](const Page &page) {
            if (page.append)
                page.append();
            m_hasMore = page.documents == kPageSize;
            m_isLoading = false;
            emit pagingChanged();
        },
        [this](const std::exception &failure) {
            log().severe(logName() + ": failed to load page: " + failure.what());
            m_error = QString::fromUtf8(failure.what());
            m_isLoading = false;
            emit pagingChanged();
        });
}

void AdminPagedListModel::lookUpUser(const std::optional<std::string> &uid)
{
    if (!uid || uid->empty() || !m_getUser || !m_lookups.insert(*uid).second)
        return;
    whenDone(
        this, m_getUser(*uid),
        [this, id = *uid](const std::optional<User> &user) {
            if (!user || rowCount() == 0)
                return;
            m_users[id] = *user;
            emit dataChanged(index(0), index(rowCount() - 1));
        },
        [](const std::exception &) {});
}

const User *AdminPagedListModel::knownUser(const std::optional<std::string> &uid) const
{
    if (!uid)
        return nullptr;
    const auto found = m_users.find(*uid);
    return found == m_users.end() ? nullptr : &found->second;
}

} // namespace movara::admin
