// The coach workspace's frame, its title bar and the members page's modes.
#include "auto_router/root-router.h"
#include "auto_router/routed-page.h"
#include "auto_router/stack-router.h"
#include "components/pages/coach-dashboard/clients-tab.h"
#include "components/pages/coach-dashboard/coach-users-page.view-model.h"
#include "components/pages/coach-dashboard/coaching-app-bar-rules.h"
#include "components/pages/coach-dashboard/coaching-navigation-page.view-model.h"
#include "components/shared/lists/lazy-list.view-model.h"
#include "app/auto_router/router-fixture.h"
#include "api/dataconnect/_base.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

namespace movara::coaching {
namespace {

using movara::test_support::AppTableFixture;
using movara::test_support::drainEvents;

struct WorkspaceAccount {
    bool signedIn = true;
    bool isCoach = true;
    bool hasOrganization = true;
};

CoachingNavigationPageViewModel::Services workspaceServices(const WorkspaceAccount &account,
                                                            std::optional<Organization> organization = std::nullopt)
{
    return {
        .user = [account]() -> std::optional<User> {
            if (!account.signedIn)
                return std::nullopt;
            User user;
            user.uid = "coach-1";
            user.isCoach = account.isCoach;
            if (account.hasOrganization)
                user.organizationId = "org-1";
            return user;
        },
        .organizationId = [account] { return account.hasOrganization ? std::optional<std::string>("org-1") : std::nullopt; },
        .organization = [organization] { return organization; },
        .openUserView = {},
        .openQuickActions = {},
    };
}

struct FrameCase {
    const char *name;
    double width;
    WorkspaceAccount account;
    bool column;
    bool drawerClosesOnSelect;
    bool startPage;
};

class WorkspaceFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(WorkspaceFrame, ShowsTheColumnOnlyToACoachFrom992AndTheStartPageWithoutOrganisation)
{
    const FrameCase &c = GetParam();
    CoachingNavigationPageViewModel model(workspaceServices(c.account));
    model.setWindowWidth(c.width);
    EXPECT_EQ(model.showsColumn(), c.column);
    EXPECT_EQ(model.closesDrawerOnSelect(), c.drawerClosesOnSelect);
    EXPECT_EQ(model.showsStartPage(), c.startPage);
    EXPECT_EQ(model.isLoading(), !c.account.hasOrganization);
}

INSTANTIATE_TEST_SUITE_P(
    , WorkspaceFrame,
    ::testing::Values(FrameCase{"coachAt991", 991, {}, false, true, false}, FrameCase{"coachAt992", 992, {}, true, false, false},
                      FrameCase{"clientAt1200", 1200, {true, false, true}, false, false, false},
                      FrameCase{"noOrganizationAt1200", 1200, {true, true, false}, true, false, true},
                      FrameCase{"noOrganizationAt600", 600, {true, false, false}, false, true, true},
                      FrameCase{"nobodySignedIn", 1280, {false, false, false}, false, false, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(WorkspaceNavigation, ListsElevenItemsInThreeSectionsWithTheirTabIndices)
{
    const auto sections = getTabSections();
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].title, "Clients");
    EXPECT_EQ(sections[1].title, "Content");
    EXPECT_EQ(sections[2].title, "Business");
    const auto tabs = getTabs();
    std::vector<std::string> routes;
    for (const auto &tab : tabs)
        routes.push_back(tab.route.routeName);
    EXPECT_EQ(routes, (std::vector<std::string>{"CoachHomeRoute", "CoachingChatThreadListRoute", "CoachUsersRoute",
                                                "CoachSchedulesListRoute", "RoutinesListLazyRoute", "CoachPresetsListRoute",
                                                "CoachingKnowledgeListRoute", "CoachingAutomationRoute",
                                                "OrganizationProductsManagementRoute", "OrganizationLandingEditRoute",
                                                "OrganizationEditRoute"}));
    EXPECT_EQ(tabs[3].label, "Programs");
    EXPECT_EQ(tabs[7].label, "Automation & Funnels");

    CoachingNavigationPageViewModel model(workspaceServices({}));
    const QVariantList shown = model.sections();
    EXPECT_EQ(shown[2].toMap()["title"], "BUSINESS");
    EXPECT_EQ(shown[2].toMap()["items"].toList()[0].toMap()["index"], 7) << "the index runs over every section";
    std::vector<int> counting;
    for (const QVariant &section : shown)
        for (const QVariant &item : section.toMap()["items"].toList())
            if (item.toMap()["countsUnreadMessages"].toBool())
                counting.push_back(item.toMap()["index"].toInt());
    EXPECT_EQ(counting, std::vector<int>{1}) << "the messages entry alone carries the unread count";
}

TEST(WorkspaceNavigation, FallsBackWhereTheAccountOrOrganisationHasNoValue)
{
    CoachingNavigationPageViewModel empty(workspaceServices({}));
    EXPECT_EQ(empty.username(), "No Username");
    EXPECT_EQ(empty.email(), "No Email");
    EXPECT_EQ(empty.organizationName(), "No Organization");
    EXPECT_FALSE(empty.avatarUrl().isEmpty()) << "the placeholder picture";

    Organization organization;
    organization.name = "Iron Temple";
    organization.logoUrl = "https://cdn.example/logo.png";
    auto services = workspaceServices({}, organization);
    services.user = [] {
        User user;
        user.username = "Kim";
        user.email = "kim@example.com";
        user.isCoach = true;
        user.organizationId = "org-1";
        return std::optional<User>(user);
    };
    CoachingNavigationPageViewModel named(std::move(services));
    EXPECT_EQ(named.username(), "Kim");
    EXPECT_EQ(named.email(), "kim@example.com");
    EXPECT_EQ(named.organizationName(), "Iron Temple");
    EXPECT_EQ(named.organizationLogo(), "https://cdn.example/logo.png");
}

/// The workspace's route open on a router, as the signed-in coach reaches it.
struct OpenWorkspace : AppTableFixture {
    PageCatalog catalog = movara::test_support::standInCatalog();
    std::unique_ptr<AppRouter> router;

    OpenWorkspace()
    {
        session.signInAsCoach();
        router = std::make_unique<AppRouter>(globals, edition, session, catalog);
        router->navigate(std::string("/coaching"));
    }
    StackRouter *workspace() const { return router->navigator()->top()->childRouter(); }
};

TEST(WorkspaceNavigation, OpensOnTheDashboardAndClosesTheDrawerBeforeSwitchingBelow992)
{
    OpenWorkspace open;
    CoachingNavigationPageViewModel model(workspaceServices({}));
    std::vector<std::string> order;
    QObject::connect(&model, &CoachingNavigationPageViewModel::drawerCloseRequested, [&] { order.push_back("close"); });
    QObject::connect(&model, &CoachingNavigationPageViewModel::pagesChanged, [&] {
        order.push_back("page " + std::to_string(model.activeIndex()));
    });
    model.setNavigator(open.workspace());
    drainEvents();
    EXPECT_EQ(model.activeIndex(), 0) << "the workspace opened at its root shows the dashboard";

    order.clear();
    model.setWindowWidth(991);
    model.selectItem(2);
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), "close");
    EXPECT_EQ(model.activeIndex(), 2);

    order.clear();
    model.setWindowWidth(992);
    model.selectItem(0);
    EXPECT_EQ(std::count(order.begin(), order.end(), "close"), 0) << "the fixed column has no drawer to close";
    EXPECT_EQ(model.activeIndex(), 0);
    EXPECT_NE(model.tabPages()[2], nullptr) << "a visited page stays while the workspace lives";
}

TEST(WorkspaceNavigation, ALinkIntoAPageOfTheWorkspaceMakesThatPageAlone)
{
    AppTableFixture fixture;
    fixture.session.signInAsCoach();
    PageCatalog catalog = movara::test_support::standInCatalog();
    AppRouter router(fixture.globals, fixture.edition, fixture.session, catalog);
    CoachingNavigationPageViewModel model(workspaceServices({}));
    // As the view does: the workspace takes its navigator the moment it is shown, before the link's page has
    // been given to that navigator.
    QObject::connect(router.navigator(), &StackRouter::stackChanged, &model, [&] {
        RoutedPage *top = router.navigator()->top();
        if (top && top->route().routeName == "CoachingNavigationRoute" && !model.navigator())
            model.setNavigator(top->childRouter());
    });
    ASSERT_TRUE(router.navigate(std::string("/coaching/knowledge")));
    drainEvents();
    ASSERT_NE(model.navigator(), nullptr);
    EXPECT_EQ(model.navigator()->currentRouteName(), "CoachingKnowledgeListRoute");
    EXPECT_EQ(model.tabPages()[0], nullptr) << "the dashboard is made only when it is chosen";
}

struct BarCase {
    const char *name;
    bool isMainNavigation;
    double width;
    bool canPop;
    CoachingAppBarRules::Leading leading;
    bool centred;
};

class WorkspaceAppBar : public ::testing::TestWithParam<BarCase> {};

TEST_P(WorkspaceAppBar, ShowsTheMenuBelow992OnlyOnWorkspacePages)
{
    const BarCase &c = GetParam();
    EXPECT_EQ(CoachingAppBarRules::leading(c.isMainNavigation, c.width, c.canPop), c.leading);
    EXPECT_EQ(CoachingAppBarRules::centersTitle(c.width), c.centred);
}

INSTANTIATE_TEST_SUITE_P(
    , WorkspaceAppBar,
    ::testing::Values(BarCase{"tabAt991", true, 991, false, CoachingAppBarRules::MenuButton, true},
                      BarCase{"tabAt992", true, 992, false, CoachingAppBarRules::NoLeading, false},
                      BarCase{"pushedTabAt1200", true, 1200, true, CoachingAppBarRules::BackButton, false},
                      BarCase{"pickerAt700", false, 700, true, CoachingAppBarRules::BackButton, true},
                      BarCase{"pickerAt1280", false, 1280, true, CoachingAppBarRules::BackButton, false},
                      BarCase{"unpoppablePickerAt700", false, 700, false, CoachingAppBarRules::NoLeading, true},
                      BarCase{"tabOutsideAWindow", true, 0, false, CoachingAppBarRules::NoLeading, true},
                      BarCase{"pushedTabOutsideAWindow", true, 0, true, CoachingAppBarRules::BackButton, true},
                      BarCase{"tabAt1", true, 1, false, CoachingAppBarRules::MenuButton, true}),
    [](const auto &info) { return std::string(info.param.name); });

/// Members services whose lists answer empty pages at once.
MembersServices quietMembers(bool isCoach, std::optional<std::string> uid = "coach-1")
{
    const auto empty = [](auto &&...) { return QtFuture::makeReadyFuture(UserPage{}); };
    MembersServices s;
    s.clients = s.coaches = s.archived = MemberList{empty, empty};
    s.fetchLeads = [](auto &&...) { return QtFuture::makeReadyFuture(LeadPage{}); };
    s.searchLeads = [](auto &&...) { return QtFuture::makeReadyFuture(LeadPage{}); };
    s.signedInUid = [uid] { return uid; };
    s.isCoach = [isCoach] { return isCoach; };
    return s;
}

class QuietListFeedback : public IListFeedback {
public:
    QFuture<bool> confirm(const QString &, const QString &) override { return QtFuture::makeReadyFuture(true); }
    QFuture<void> whileBusy(QFuture<void> work) override { return work; }
    void showError(const QString &) override {}
    void showMessage(const QString &) override {}
};

TEST(MembersPage, ACoachGetsThreeTabsAndAnyoneElseOneList)
{
    QuietListFeedback feedback;
    auto coach = quietMembers(true);
    coach.listFeedback = &feedback;
    CoachUsersPageViewModel tabs(coach, {});
    EXPECT_TRUE(tabs.showsTabs());
    EXPECT_EQ(tabs.tabTitles(), (QStringList{"Clients", "Leads", "Archived"}));
    EXPECT_TRUE(tabs.isMainNavigation());
    EXPECT_TRUE(tabs.leads() && tabs.archived());
    EXPECT_TRUE(tabs.clients()->isCoachList());

    auto client = quietMembers(false);
    client.listFeedback = &feedback;
    CoachUsersPageViewModel single(client, {});
    EXPECT_FALSE(single.showsTabs());
    EXPECT_FALSE(single.leads());
    EXPECT_FALSE(single.clients()->isCoachList()) << "a client's list is the organisation's coaches";
    EXPECT_EQ(single.clients()->list()->searchHint(), "Search coaches");
    EXPECT_EQ(single.title(), "Clients");

    // A single-client picker keeps the tabs and hands the tapped client over.
    User tapped;
    CoachUsersPageViewModel picker(coach, {.onMemberSelected = [&](const User &user) { tapped = user; }});
    EXPECT_TRUE(picker.showsTabs());
    EXPECT_FALSE(picker.isMainNavigation());

    auto nobody = quietMembers(true, std::nullopt);
    nobody.listFeedback = &feedback;
    CoachUsersPageViewModel signedOut(nobody, {});
    EXPECT_FALSE(signedOut.isAuthenticated());
    EXPECT_EQ(signedOut.clients(), nullptr) << "no list without a signed-in user";
}

TEST(MembersPage, APickerOfSeveralCountsWhatIsTickedAndConfirmsIt)
{
    QuietListFeedback feedback;
    auto services = quietMembers(true);
    services.listFeedback = &feedback;
    std::vector<std::string> confirmed;
    CoachUsersPageViewModel none(services, {.onConfirmSelection = [&](const std::vector<std::string> &ids) { confirmed = ids; }});
    EXPECT_FALSE(none.showsTabs()) << "selection mode never has tabs, whoever is signed in";
    EXPECT_EQ(none.title(), "Select Clients");
    EXPECT_EQ(none.confirmText(), "Confirm (0)");
    EXPECT_FALSE(none.canConfirm());

    CoachUsersPageViewModel three(services, {.onConfirmSelection = [&](const std::vector<std::string> &ids) { confirmed = ids; },
                                             .initialSelectedIds = std::set<std::string>{"a", "b", "c"}});
    EXPECT_EQ(three.confirmText(), "Confirm (3)");
    EXPECT_TRUE(three.canConfirm());
    three.confirmSelection();
    EXPECT_EQ(confirmed, (std::vector<std::string>{"a", "b", "c"}));

    // A tick in the list reaches the page, and the count follows it.
    DataConnectLazyListViewModel *list = three.clients()->list();
    drainEvents();
    list->toggleItemSelection("b");
    EXPECT_EQ(three.confirmText(), "Confirm (2)");
    three.confirmSelection();
    EXPECT_EQ(confirmed, (std::vector<std::string>{"a", "c"}));
}

} // namespace
} // namespace movara::coaching
