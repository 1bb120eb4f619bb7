#pragma once

#include "support/done-recorder.h"

#include "api/dataconnect/_base.h"
#include "auto_router/app-routes.h"
#include "auto_router/page-catalog.h"
#include "auto_router/root-router.h"
#include "auto_router/route-session.h"
#include "auto_router/routed-page.h"
#include "auto_router/stack-router.h"
#include "components/pages/coach-dashboard/coach-users-page.view-model.h"
#include "components/pages/coach-dashboard/coaching-navigation-page.view-model.h"
#include "components/pages/coach-dashboard/member-dialogs.h"
#include "components/shared/lists/lazy-list.view-model.h"
#include "utils/assets.h"

#include <QFuture>

#include <memory>
#include <set>
#include <vector>

namespace movara::test_support {

/// The coach workspace's views over fakes: a workspace opened on a router of its own whose pages are the
/// App's stand-ins, members pages over three clients, and a paged list that records its searches. What the
/// pages hand back is listed in `done`.
class CoachWorkspaceFixture : public DoneRecorder, public IListFeedback {
    Q_OBJECT
public:
    explicit CoachWorkspaceFixture(QObject *parent = nullptr)
        : DoneRecorder(parent), m_globals(Edition{MovaraAppId::MOVARA, AppBackend::dataConnect, true}),
          m_catalog(
              [](const RouteData &data) {
                  return PageSpec{QUrl("qrc:/qt/qml/Movara/App/StandInPage.qml"),
                                  {{"routeName", QString::fromStdString(data.route.routeName)}}};
              },
              [](const RouteData &, const std::string &failure) {
                  return PageSpec{QUrl("qrc:/qt/qml/Movara/App/RouteFailurePage.qml"),
                                  {{"routeName", QString()}, {"failure", QString::fromStdString(failure)}}};
              })
    {
        m_edition.ALLOW_SKIP_LOGIN.set(false);
    }

    /// The workspace's page, opened at "/coaching" for a coach of an organisation; its model is `workspaceModel`.
    Q_INVOKABLE movara::RoutedPage *workspacePage()
    {
        // Each page keeps its router: a page of an earlier call may still be shown.
        auto &router = m_routers.emplace_back(std::make_unique<AppRouter>(m_globals, m_edition, m_session, m_catalog));
        router->navigate(std::string("/coaching"));
        return router->navigator()->top();
    }
    Q_INVOKABLE movara::coaching::CoachingNavigationPageViewModel *workspaceModel()
    {
        coaching::CoachingNavigationPageViewModel::Services services;
        services.user = [] {
            User user;
            user.uid = "coach-1";
            user.username = "Kim";
            user.email = "kim@example.com";
            user.isCoach = true;
            user.organizationId = "org-1";
            return std::optional<User>(user);
        };
        services.organizationId = [] { return std::optional<std::string>("org-1"); };
        services.organization = [] { return std::optional<Organization>(); };
        services.openUserView = [this] { record("user view"); };
        return new coaching::CoachingNavigationPageViewModel(std::move(services), this);
    }

    /// The members page as the workspace opens it ("tabs"), as a picker of one ("pickOne") or of several with
    /// three clients ticked ("pickSeveral").
    Q_INVOKABLE movara::coaching::CoachUsersPageViewModel *usersPage(const QString &mode)
    {
        coaching::CoachUsersPageViewModel::Options options;
        if (mode == "pickOne")
            options.onMemberSelected = [this](const User &user) { record("picked " + QString::fromStdString(user.uid)); };
        if (mode == "pickSeveral") {
            options.onConfirmSelection = [this](const std::vector<std::string> &ids) {
                QStringList picked;
                for (const auto &id : ids)
                    picked.append(QString::fromStdString(id));
                record("confirmed " + picked.join(","));
            };
            options.initialSelectedIds = std::set<std::string>{"c1", "c2", "c3"};
        }
        return new coaching::CoachUsersPageViewModel(members(), std::move(options), this);
    }

    /// The new member dialog's model; what it sends is recorded as "invite <email> <name> <mail or no mail>".
    Q_INVOKABLE movara::coaching::CreateMemberDialogViewModel *createMemberDialog()
    {
        return new coaching::CreateMemberDialogViewModel(
            [this](const std::string &email, const std::string &name, bool sendEmail) {
                record("invite " + QString::fromStdString(email + " " + name) + (sendEmail ? " mail" : " no mail"));
                return QtFuture::makeReadyFuture(std::optional<Json>());
            },
            {}, {}, this);
    }
    /// The invitation's result for a link that holds markup; copies are recorded as "copied <text>".
    Q_INVOKABLE movara::coaching::InviteSuccessDialogViewModel *inviteResult()
    {
        return new coaching::InviteSuccessDialogViewModel(
            "movara://auth/action?mode=signIn&email=lea%40example.com&oobCode=<b>bold</b>", "lea@example.com", "c9",
            [this](const QString &text) { record("copied " + text); },
            [this](const std::string &uid) { record("open " + QString::fromStdString(uid)); }, this);
    }

    /// A paged list whose searches are recorded as "search <text>".
    Q_INVOKABLE movara::DataConnectLazyListViewModel *searchedList()
    {
        LazyListConfiguration c;
        c.fetchPage = [](int, int64_t, std::optional<SortConfig>) { return QtFuture::makeReadyFuture(ListPage{}); };
        c.searchPage = [this](const QString &query, int, int64_t, std::optional<SortConfig>) {
            record("search " + query);
            return QtFuture::makeReadyFuture(ListPage{});
        };
        c.searchDebounceMs = 50;
        c.columns = {{"Name", std::nullopt, true, 1}};
        return new DataConnectLazyListViewModel(std::move(c), *this, this);
    }

    QFuture<bool> confirm(const QString &, const QString &) override { return QtFuture::makeReadyFuture(true); }
    QFuture<void> whileBusy(QFuture<void> work) override { return work; }
    void showError(const QString &error) override { record("error " + error); }
    void showMessage(const QString &message) override { record(message); }

private:
    coaching::MembersServices members()
    {
        coaching::MembersServices s;
        const auto three = [](int64_t, int64_t, bool, const std::optional<std::string> &) {
            coaching::UserPage page;
            for (const char *name : {"Cleo", "Dora", "Emil"}) {
                User user;
                user.uid = std::string("c") + std::to_string(page.items.size() + 1);
                user.username = name;
                user.email = std::string(name) + "@example.com";
                page.items.push_back(user);
            }
            page.totalCount = 3;
            return QtFuture::makeReadyFuture(page);
        };
        const auto none = [](auto &&...) { return QtFuture::makeReadyFuture(coaching::UserPage{}); };
        s.clients = s.coaches = {three, none};
        s.archived = {none, none};
        s.fetchLeads = [](auto &&...) { return QtFuture::makeReadyFuture(coaching::LeadPage{}); };
        s.searchLeads = [](auto &&...) { return QtFuture::makeReadyFuture(coaching::LeadPage{}); };
        s.signedInUid = [] { return std::optional<std::string>("coach-1"); };
        s.isCoach = [] { return true; };
        s.openClient = [this](const std::string &uid) { record("open " + QString::fromStdString(uid)); };
        s.listFeedback = this;
        return s;
    }

    /// A coach of an organisation, signed in.
    class CoachSession : public IRouteSession {
    public:
        std::optional<std::string> userId() const override { return "coach-1"; }
        bool isAdmin() const override { return false; }
        bool isCoach() const override { return true; }
        bool hasCoach() const override { return false; }
        std::optional<std::string> organizationId() const override { return "org-1"; }
        std::optional<std::string> affiliatePartnerId() const override { return std::nullopt; }
        bool hasLocalQuestionnaire() const override { return false; }
    };

    EditionGlobals m_globals;
    EditionConfig m_edition;
    CoachSession m_session;
    PageCatalog m_catalog;
    std::vector<std::unique_ptr<AppRouter>> m_routers;
};

} // namespace movara::test_support
