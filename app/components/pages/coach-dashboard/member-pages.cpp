#include "components/pages/coach-dashboard/member-pages.h"

#include "api/dataconnect/_base.h"
#include "components/pages/coach-dashboard/member-cells.h"
#include "components/pages/coach-dashboard/refresh-counter.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"
#include "i18n/translations.generated.h"
#include "utils/then-taking.h"
#include "utils/when-done.h"

namespace movara::coaching {

namespace {

ListPage pageOfMembers(const UserPage &page, const std::optional<std::string> &signedInUid)
{
    ListPage rows;
    rows.rows.reserve(page.items.size());
    for (const User &user : page.items)
        rows.rows.push_back(memberRow(user, signedInUid));
    rows.totalCount = page.totalCount;
    rows.hasMore = page.hasMore;
    return rows;
}

std::optional<std::string> sortKeyOf(const std::optional<SortConfig> &sort)
{
    return sort ? std::optional<std::string>(sort->column.toStdString()) : std::nullopt;
}

} // namespace

LazyListConfiguration memberListConfiguration(const MemberList &members,
                                              std::function<std::optional<std::string>()> signedInUid)
{
    LazyListConfiguration c;
    const auto me = [signedInUid] { return signedInUid ? signedInUid() : std::nullopt; };
    c.fetchPage = [fetch = members.fetch, me](int size, int64_t offset, std::optional<SortConfig> sort) {
        return thenTaking(fetch(size, offset, sort ? sort->ascending : true, sortKeyOf(sort)),
                          [uid = me()](const UserPage &page) { return pageOfMembers(page, uid); });
    };
    c.searchPage = [search = members.search, me](const QString &query, int size, int64_t offset, std::optional<SortConfig> sort) {
        return thenTaking(search(query.toStdString(), size, offset, sort ? sort->ascending : true),
                          [uid = me()](const UserPage &page) { return pageOfMembers(page, uid); });
    };
    c.createPlaceholder = [] { return memberRow(User::skeleton(), std::nullopt); };
    c.pageSize = 50;
    c.searchDebounceMs = 500;
    return c;
}

std::vector<ListColumn> memberColumns(const QString &dateTitle)
{
    auto *texts = Texts::instance().coaching()->clients();
    return {{texts->columnName(), QStringLiteral("username"), true, 2},
            {texts->columnEmail(), QStringLiteral("email"), false, 2},
            {dateTitle, QStringLiteral("signupDate"), false, 1}};
}

void runMemberChange(QObject *owner, const MembersServices &services, QFuture<void> change,
                     QPointer<RefreshCounter> refresh, const QString &success, const std::string &printPrefix,
                     const QString &failureMessage)
{
    CommonDialogs *dialogs = services.dialogs;
    SnackbarHost *snackbars = services.snackbars;
    const auto print = services.print;
    whenDone(
        owner, dialogs->showSpinnerWhile(std::move(change)),
        [refresh, snackbars, success] {
            if (refresh)
                refresh->bump();
            if (snackbars)
                snackbars->showSuccess(success);
        },
        [dialogs, print, printPrefix, failureMessage](const std::exception &error) {
            if (print)
                print(printPrefix + error.what());
            (void)dialogs->showErrorDialog(QString::fromUtf8(error.what()), failureMessage);
        });
}

} // namespace movara::coaching
