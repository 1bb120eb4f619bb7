#include "auto_router/root-router.h"
#include "auto_router/routed-page.h"
#include "auto_router/stack-router.h"
#include "auto_router/view-declarations.h"
#include "router-fixture.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

using namespace movara;
using movara::test_support::AppTableFixture;

namespace {

// A router keeps the catalog it is given: a temporary one would be gone by its first navigation.
static_assert(std::is_constructible_v<AppRouter, const EditionGlobals &, const EditionConfig &,
                                      const IRouteSession &, const PageCatalog &>);
static_assert(!std::is_constructible_v<AppRouter, const EditionGlobals &, const EditionConfig &,
                                       const IRouteSession &, PageCatalog>);
static_assert(!std::is_constructible_v<RootRouter, RouteTable, PageCatalog>);

/// "A>B | C": the route names of a navigator's pages, each with its nested navigator's pages.
std::string describe(const StackRouter &navigator)
{
    std::string text;
    for (const RoutedPage *page : navigator.stack()) {
        if (!text.empty())
            text += " | ";
        text += page->route().routeName;
        if (page->childRouter() && page->childRouter()->depth() > 0)
            text += ">" + describe(*page->childRouter());
    }
    return text;
}

struct RouterFixture : AppTableFixture {
    PageCatalog catalog = movara::test_support::standInCatalog();
    std::unique_ptr<AppRouter> router;
    std::vector<std::string> screens;

    explicit RouterFixture(bool coaching = true, bool allowSkipLogin = false)
        : AppTableFixture(coaching, MovaraAppId::MOVARA, allowSkipLogin)
    {
        router = std::make_unique<AppRouter>(globals, edition, session, catalog);
        router->addScreenObserver([this](const std::string &screen) { screens.push_back(screen); });
    }
    std::string shown() const { return describe(*router->navigator()); }
};

struct GuardCase {
    const char *name;
    const char *who;
    const char *location;
    const char *shown;
};

class Guards : public ::testing::TestWithParam<GuardCase> {};

TEST_P(Guards, SendTheWrongUserAwayBeforeThePageIsOpened)
{
    RouterFixture f;
    const std::string who = GetParam().who;
    if (who == "client") {
        f.session.signInAsClient();
    } else if (who == "coach") {
        f.session.signInAsCoach();
    } else if (who == "coachWithoutOrganization") {
        f.session.signInAsCoach();
        f.session.organization.reset();
    } else if (who == "admin") {
        f.session.signInAsClient();
        f.session.admin = true;
    } else if (who == "affiliate") {
        f.session.signInAsClient();
        f.session.affiliate = "p1";
    }
    f.router->navigate(std::string(GetParam().location));
    EXPECT_EQ(f.shown(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    , Guards,
    ::testing::Values(
        GuardCase{"signedOutWorkspace", "nobody", "/coaching/home", "LandingRoute"},
        GuardCase{"signedOutCapture", "nobody", "/dev/ml-capture", "LandingRoute"},
        GuardCase{"signedOutHome", "nobody", "/home", "LandingRoute"},
        GuardCase{"signedOutRoutinePage", "nobody", "/content/routines/r1", "LandingRoute"},
        GuardCase{"signedOutAdmin", "nobody", "/admin", "LandingRoute"},
        GuardCase{"signedOutEditor", "nobody", "/content/routines/new/edit", "LandingRoute"},
        GuardCase{"signedOutSettings", "nobody", "/settings", "AppSettingsRoute"},
        GuardCase{"clientWorkspace", "client", "/coaching/home", "TabbarAutoRoute>HomeRoute"},
        GuardCase{"clientClientPage", "client", "/coaching/client/u2", "TabbarAutoRoute>HomeRoute"},
        GuardCase{"clientAdmin", "client", "/admin", "TabbarAutoRoute>HomeRoute"},
        GuardCase{"clientLandingEditor", "client", "/landing-page/gallery/g1", "TabbarAutoRoute>HomeRoute"},
        GuardCase{"clientProductEditor", "client", "/products/new", "TabbarAutoRoute>HomeRoute"},
        GuardCase{"clientPresetEditor", "client", "/content/exercises/e1/edit", "TabbarAutoRoute>HomeRoute"},
        GuardCase{"clientOwnRoutine", "client", "/create-routine",
                  "TabbarAutoRoute>ContentRoute>RoutineListRoute | RoutineRoute | CreateRoutineRoute"},
        GuardCase{"clientOthersAffiliate", "client", "/affiliate/p1", "TabbarAutoRoute>HomeRoute"},
        GuardCase{"affiliateOwn", "affiliate", "/profile/affiliateDashboard/p1", "AffiliateDashboardRoute"},
        GuardCase{"affiliateOther", "affiliate", "/affiliate/p2", "TabbarAutoRoute>HomeRoute"},
        GuardCase{"coachClientPage", "coach", "/coaching/client/u2", "CoachingNavigationRoute | CoachClientRoute"},
        GuardCase{"coachAdmin", "coach", "/admin", "CoachingNavigationRoute>CoachHomeRoute"},
        GuardCase{"coachLandingEditor", "coach", "/landing-page/faqs", "LandingFaqsEditRoute"},
        GuardCase{"coachWithoutOrganizationWorkspace", "coachWithoutOrganization", "/coaching/members",
                  "CoachingNavigationRoute>CoachUsersRoute"},
        GuardCase{"coachWithoutOrganizationEditor", "coachWithoutOrganization", "/products/new",
                  "CoachingNavigationRoute>CoachHomeRoute"},
        GuardCase{"adminAdmin", "admin", "/admin", "AdminDashboardRoute"},
        GuardCase{"adminClientPage", "admin", "/coaching/client/u2", "CoachingNavigationRoute | CoachClientRoute"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RootRouter, LetsTheSignedOutInWhereTheEditionSkipsTheLogin)
{
    RouterFixture f(true, true);
    f.router->navigate(std::string("/dev/ml-capture"));
    EXPECT_EQ(f.shown(), "MlCaptureRoute");
    // Roles are not skipped with the login.
    f.router->navigate(std::string("/admin"));
    EXPECT_EQ(f.shown(), "LandingRoute");
}

TEST(RootRouter, DecidesTheStartPathWhenItIsOpenedNotWhenTheTableWasBuilt)
{
    RouterFixture f;
    f.router->navigate(std::string("/"));
    EXPECT_EQ(f.shown(), "LandingRoute");
    EXPECT_EQ(f.router->location(), "/signin");
    f.session.signInAsClient();
    f.router->navigate(std::string("/"));
    EXPECT_EQ(f.shown(), "TabbarAutoRoute>HomeRoute");
    EXPECT_EQ(f.router->location(), "/home");
    f.session.uid.reset();
    f.router->navigate(std::string("/"));
    EXPECT_EQ(f.shown(), "LandingRoute");
}

TEST(RootRouter, IgnoresALocationThatMatchesNothing)
{
    RouterFixture f;
    f.session.signInAsClient();
    f.router->navigate(std::string("/home"));
    EXPECT_FALSE(f.router->navigate(std::string("/routines/abc")));
    EXPECT_EQ(f.shown(), "TabbarAutoRoute>HomeRoute");
}

TEST(RootRouter, KeepsTheShellWhenOnlyItsTabChanges)
{
    RouterFixture f;
    f.session.signInAsClient();
    f.router->navigate(std::string("/home"));
    const RoutedPage *shell = f.router->navigator()->top();
    f.router->navigate(std::string("/content/programs"));
    EXPECT_EQ(f.router->navigator()->top(), shell);
    EXPECT_EQ(f.shown(), "TabbarAutoRoute>ContentRoute>ProgramListRoute");
    f.router->navigate(std::string("/content/programs/p1/edit"));
    EXPECT_EQ(f.shown(), "TabbarAutoRoute>HomeRoute");
}

TEST(RootRouter, ReportsEachPageShownByItsRouteNameOutsideIn)
{
    RouterFixture f;
    f.session.signInAsCoach();
    f.router->navigate(std::string("/"));
    f.router->navigate(std::string("/coaching/members"));
    f.router->navigate(std::string("/home"));
    EXPECT_EQ(f.screens, (std::vector<std::string>{"CoachingNavigationRoute", "CoachHomeRoute", "CoachUsersRoute",
                                                   "TabbarAutoRoute", "HomeRoute"}));
}

TEST(StackRouter, PushesAChildRouteIntoTheNavigatorOfThePageThatHoldsIt)
{
    RouterFixture f;
    f.session.signInAsClient();
    f.router->navigate(std::string("/home"));
    StackRouter &root = *f.router->navigator();
    const RoutedPage *shell = root.top();

    EXPECT_TRUE(root.push(PageRouteInfo{"RoutineListRoute", nullptr, {}, {}, {}}));
    EXPECT_EQ(root.top(), shell);
    EXPECT_EQ(f.shown(), "TabbarAutoRoute>HomeRoute | ContentRoute>RoutineListRoute");

    EXPECT_TRUE(root.push(PageRouteInfo{"RoutineRoute", nullptr, {{"id", "r5"}}, {}, {}}));
    EXPECT_EQ(f.shown(), "TabbarAutoRoute>HomeRoute | ContentRoute>RoutineListRoute | RoutineRoute");
    EXPECT_EQ(root.top()->path(), "/content/routines/r5");
    EXPECT_EQ(root.top()->data().requiredPathParam("id"), "r5");

    // From inside a nested navigator, a root route goes to the root.
    StackRouter &tabs = *shell->childRouter();
    EXPECT_TRUE(tabs.push(PageRouteInfo{"AppSettingsRoute", nullptr, {}, {}, {}}));
    EXPECT_EQ(root.currentRouteName(), "AppSettingsRoute");

    EXPECT_TRUE(root.pop());
    EXPECT_TRUE(root.pop());
    EXPECT_EQ(root.currentRouteName(), "TabbarAutoRoute");
    EXPECT_FALSE(root.pop()) << "the last page of a navigator stays";
    EXPECT_FALSE(root.push(PageRouteInfo{"NoSuchRoute", nullptr, {}, {}, {}}));
}

TEST(StackRouter, GoesBackInTheInnermostNavigatorWithAPageBelowItsTop)
{
    RouterFixture f;
    f.session.signInAsClient();
    f.router->navigate(std::string("/home"));
    StackRouter &root = *f.router->navigator();
    StackRouter &shell = *root.top()->childRouter();
    ASSERT_TRUE(shell.push(PageRouteInfo{"ContentRoute", nullptr, {}, {},
                                         {PageRouteInfo{"RoutineListRoute", nullptr, {}, {}, {}}}}));
    StackRouter &tabs = *shell.top()->childRouter();
    ASSERT_TRUE(tabs.push(PageRouteInfo{"LectureListRoute", nullptr, {}, {}, {}}));
    ASSERT_TRUE(root.push(PageRouteInfo{"RoutineRoute", nullptr, {{"id", "r5"}}, {}, {}}));
    ASSERT_EQ(f.shown(), "TabbarAutoRoute>HomeRoute | ContentRoute>RoutineListRoute | LectureListRoute | RoutineRoute");

    // The routine page on top has no navigator of its own: it is left first, then the nested pages.
    EXPECT_TRUE(root.popTopmost());
    EXPECT_EQ(f.shown(), "TabbarAutoRoute>HomeRoute | ContentRoute>RoutineListRoute | LectureListRoute");
    EXPECT_TRUE(root.popTopmost());
    EXPECT_EQ(f.shown(), "TabbarAutoRoute>HomeRoute | ContentRoute>RoutineListRoute");
    EXPECT_TRUE(root.popTopmost());
    EXPECT_EQ(f.shown(), "TabbarAutoRoute>HomeRoute");
    EXPECT_FALSE(root.popTopmost()) << "nowhere to go back to";
    EXPECT_EQ(f.shown(), "TabbarAutoRoute>HomeRoute");
}

TEST(StackRouter, ThePageALinkOpenedAloneGoesBackToWhereTheAppStarts)
{
    RouterFixture f;
    f.session.signInAsClient();
    f.router->navigate(std::string("/settings"));
    StackRouter &root = *f.router->navigator();
    ASSERT_EQ(root.depth(), 1);
    EXPECT_FALSE(root.pop()) << "the last page stays";
    EXPECT_TRUE(root.back());
    EXPECT_EQ(f.shown(), "TabbarAutoRoute>HomeRoute");

    // With a page below, the way back closes the top page only.
    ASSERT_TRUE(root.push(PageRouteInfo{"RoutineRoute", nullptr, {{"id", "r5"}}, {}, {}}));
    EXPECT_TRUE(root.back());
    EXPECT_EQ(f.shown(), "TabbarAutoRoute>HomeRoute");
    // A nested navigator's last page is its holder's to close.
    StackRouter &shell = *root.top()->childRouter();
    ASSERT_EQ(shell.depth(), 1);
    EXPECT_FALSE(shell.back());
    EXPECT_EQ(f.shown(), "TabbarAutoRoute>HomeRoute");
}

TEST(StackRouter, ChecksTheGuardsOfARouteOpenedByValue)
{
    RouterFixture f;
    f.session.signInAsClient();
    f.router->navigate(std::string("/home"));
    EXPECT_FALSE(f.router->navigator()->push(PageRouteInfo{"AdminDashboardRoute", nullptr, {}, {}, {}}));
    EXPECT_EQ(f.shown(), "TabbarAutoRoute>HomeRoute");
    f.session.uid.reset();
    EXPECT_FALSE(f.router->navigator()->push(PageRouteInfo{"ProfileRoute", nullptr, {}, {}, {}}));
    EXPECT_EQ(f.shown(), "LandingRoute");
}

TEST(StackRouter, ReplacesTheTopOrTheWholeStack)
{
    RouterFixture f;
    f.session.signInAsCoach();
    StackRouter &root = *f.router->navigator();
    f.router->navigate(std::string("/signin"));
    EXPECT_TRUE(root.replaceAll({PageRouteInfo{"CoachingNavigationRoute", nullptr, {}, {},
                                               {PageRouteInfo{"CoachHomeRoute", nullptr, {}, {}, {}}}}}));
    EXPECT_EQ(f.shown(), "CoachingNavigationRoute>CoachHomeRoute");
    EXPECT_TRUE(root.push(PageRouteInfo{"AppSettingsRoute", nullptr, {}, {}, {}}));
    EXPECT_TRUE(root.replace(PageRouteInfo{"SupportRoute", nullptr, {}, {}, {}}));
    EXPECT_EQ(f.shown(), "CoachingNavigationRoute>CoachHomeRoute | SupportRoute");
}

// The root view builds a page as soon as the stack changes, and the workspace's page then chooses its first tab
// in its own navigator; the route that opened the page, which names no tab, must not empty that navigator again.
TEST(StackRouter, KeepsTheTabThatAPageChoseWhileItWasBeingShown)
{
    RouterFixture f;
    f.session.signInAsCoach();
    StackRouter &root = *f.router->navigator();
    f.router->navigate(std::string("/signin"));
    QObject::connect(&root, &StackRouter::stackChanged, [&root] {
        StackRouter *tabs = root.top() ? root.top()->childRouter() : nullptr;
        if (tabs && tabs->depth() == 0)
            tabs->replaceAll({PageRouteInfo{"CoachHomeRoute", nullptr, {}, {}, {}}});
    });
    const PageRouteInfo workspace{"CoachingNavigationRoute", nullptr, {}, {}, {}};
    ASSERT_TRUE(root.replaceAll({workspace}));
    EXPECT_EQ(f.shown(), "CoachingNavigationRoute>CoachHomeRoute");
    ASSERT_TRUE(root.replace(PageRouteInfo{"SupportRoute", nullptr, {}, {}, {}}));
    ASSERT_TRUE(root.replace(workspace));
    EXPECT_EQ(f.shown(), "CoachingNavigationRoute>CoachHomeRoute");
    ASSERT_TRUE(root.push(PageRouteInfo{"SupportRoute", nullptr, {}, {}, {}}));
    ASSERT_TRUE(root.replaceAll({PageRouteInfo{"SupportRoute", nullptr, {}, {}, {}}}));
    ASSERT_TRUE(root.push(workspace));
    EXPECT_EQ(f.shown(), "SupportRoute | CoachingNavigationRoute>CoachHomeRoute");
    f.router->navigate(std::string("/signin"));
    f.router->navigate(std::string("/coaching"));
    EXPECT_EQ(f.shown(), "CoachingNavigationRoute>CoachHomeRoute");
    // A route that names its tab still opens that one.
    ASSERT_TRUE(root.replaceAll({PageRouteInfo{"CoachingNavigationRoute", nullptr, {}, {},
                                               {PageRouteInfo{"CoachUsersRoute", nullptr, {}, {}, {}}}}}));
    EXPECT_EQ(f.shown(), "CoachingNavigationRoute>CoachUsersRoute");
}

// A page shown while its navigator is still empty chooses a first child only when none is on its way: one a
// link or route names would replace it at once, after it was made for nothing.
TEST(StackRouter, TellsAPageShownBeforeItsChildrenWhetherAnyAreComing)
{
    struct Opening {
        const char *name;
        std::function<bool(AppRouter &, StackRouter &)> open;
        bool childrenComing;
    };
    const PageRouteInfo users{"CoachUsersRoute", nullptr, {}, {}, {}};
    const std::vector<Opening> openings = {
        {"a location naming a page", [](AppRouter &router, StackRouter &) { return router.navigate(std::string("/coaching/knowledge")); }, true},
        {"a location naming none", [](AppRouter &router, StackRouter &) { return router.navigate(std::string("/coaching")); }, false},
        {"a route naming a page",
         [&](AppRouter &, StackRouter &root) { return root.replaceAll({PageRouteInfo{"CoachingNavigationRoute", nullptr, {}, {}, {users}}}); },
         true},
        {"a route naming none",
         [](AppRouter &, StackRouter &root) { return root.replaceAll({PageRouteInfo{"CoachingNavigationRoute", nullptr, {}, {}, {}}}); },
         false},
        {"a nested route pushed", [&](AppRouter &, StackRouter &root) { return root.push(users); }, true},
    };
    for (const Opening &opening : openings) {
        RouterFixture f;
        f.session.signInAsCoach();
        StackRouter &root = *f.router->navigator();
        f.router->navigate(std::string("/signin"));
        std::optional<bool> seen;
        QObject::connect(&root, &StackRouter::stackChanged, [&] {
            StackRouter *tabs = root.top() ? root.top()->childRouter() : nullptr;
            if (tabs && tabs->depth() == 0 && !seen)
                seen = tabs->childrenComing();
        });
        ASSERT_TRUE(opening.open(*f.router, root)) << opening.name;
        ASSERT_TRUE(seen.has_value()) << opening.name;
        EXPECT_EQ(*seen, opening.childrenComing) << opening.name;
        EXPECT_FALSE(root.top()->childRouter()->childrenComing()) << opening.name << ": once they came";
    }
}

// A page's item binds to the page's view models until the item is gone, and the view lets go of the items of
// the pages that leave while it follows the change: each way of leaving must delete the page after them.
TEST(StackRouter, DeletesALeavingPageAfterTheItemsTheViewLetGoOfDuringTheChange)
{
    const std::vector<std::pair<const char *, std::function<void(AppRouter &, StackRouter &)>>> leavings = {
        {"pop", [](AppRouter &, StackRouter &root) { root.pop(); }},
        {"replace", [](AppRouter &, StackRouter &root) {
             root.replace(PageRouteInfo{"AppSettingsRoute", nullptr, {}, {}, {}});
         }},
        {"replaceAll", [](AppRouter &, StackRouter &root) {
             root.replaceAll({PageRouteInfo{"AppSettingsRoute", nullptr, {}, {}, {}}});
         }},
        {"navigate", [](AppRouter &router, StackRouter &) { router.navigate(std::string("/coaching")); }},
    };
    for (const auto &[name, leave] : leavings) {
        SCOPED_TRACE(name);
        RouterFixture f;
        f.session.signInAsCoach();
        StackRouter &root = *f.router->navigator();
        f.router->navigate(std::string("/coaching"));
        ASSERT_TRUE(root.push(PageRouteInfo{"SupportRoute", nullptr, {}, {}, {}}));
        std::vector<std::string> gone;
        QObject::connect(root.top(), &QObject::destroyed, [&gone] { gone.push_back("page"); });
        const auto follow = QObject::connect(&root, &StackRouter::stackChanged, [&gone] {
            auto *item = new QObject;
            QObject::connect(item, &QObject::destroyed, [&gone] { gone.push_back("item"); });
            item->deleteLater();
        });
        leave(*f.router, root);
        QObject::disconnect(follow);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(gone.empty());
        EXPECT_EQ(gone.front(), "item");
        EXPECT_EQ(gone.back(), "page");
    }
}

TEST(StackRouter, ShowsTheFailurePageWhenARouteCannotMakeItsPage)
{
    RouterFixture f;
    f.catalog.add(PageInfo{"ProductDetailRoute", [](const RouteData &) -> PageSpec {
                               throw MissingArgumentError("ProductDetailRouteArgs");
                           }});
    f.session.signInAsClient();
    f.router->navigate(std::string("/content/products/x1"));
    const RoutedPage *page = f.router->navigator()->top();
    EXPECT_EQ(page->routeName(), "ProductDetailRoute");
    EXPECT_EQ(page->url(), QUrl("qrc:/failure.qml"));
    EXPECT_NE(page->failure().find("ProductDetailRouteArgs"), std::string::npos);
    EXPECT_NE(page->properties().value("failure").toString().indexOf("ProductDetailRouteArgs"), -1);
}

TEST(StackRouter, GivesAPageItsRoutedPageOnlyWhenItsViewDeclaresIt)
{
    RouterFixture f;
    f.catalog.add(PageInfo{"TabbarAutoRoute", [](const RouteData &) {
                               return PageSpec{QUrl("qrc:/qt/qml/Movara/TabbarPage/TabbarAutoPage.qml"), {}};
                           }});
    f.catalog.add(PageInfo{"HomeRoute", [](const RouteData &) {
                               return PageSpec{QUrl("qrc:/qt/qml/Movara/Knowledge/EditLecturePage.qml"), {}};
                           }});
    f.session.signInAsClient();
    f.router->navigate(std::string("/home"));
    const RoutedPage *shell = f.router->navigator()->top();
    EXPECT_EQ(shell->properties().value("routedPage").value<QObject *>(), shell);
    EXPECT_FALSE(shell->childRouter()->top()->properties().contains("routedPage"));
}

struct ViewCase {
    const char *view;
    bool takesRoutedPage;
};

class ViewsThatTakeTheirPage : public ::testing::TestWithParam<ViewCase> {};

// The views of the App's own families, among them the editors and bulk pages that were once handed a
// `routedPage` they do not have (each time they opened, the engine logged a failed assignment).
TEST_P(ViewsThatTakeTheirPage, AreToldFromTheViewItself)
{
    EXPECT_EQ(viewTakesRoutedPage(QUrl(QString::fromLatin1(GetParam().view))), GetParam().takesRoutedPage);
}

INSTANTIATE_TEST_SUITE_P(
    Views, ViewsThatTakeTheirPage,
    ::testing::Values(ViewCase{"qrc:/qt/qml/Movara/TabbarPage/TabbarAutoPage.qml", true},
                      ViewCase{"qrc:/qt/qml/Movara/Knowledge/CoachingKnowledgeListPage.qml", true},
                      ViewCase{"qrc:/qt/qml/Movara/CoachDashboard/RoutinesListLazyPage.qml", true},
                      ViewCase{"qrc:/qt/qml/Movara/App/StandInPage.qml", true},
                      ViewCase{"qrc:/qt/qml/Movara/Knowledge/EditLecturePage.qml", false},
                      ViewCase{"qrc:/qt/qml/Movara/Knowledge/BulkLectureAiCreationPage.qml", false},
                      ViewCase{"qrc:/qt/qml/Movara/AssessmentForms/AssessmentFormPage.qml", false},
                      ViewCase{"qrc:/qt/qml/Movara/CoachDashboard/BulkPresetAiCreationPage.qml", false},
                      ViewCase{"qrc:/qt/qml/Movara/Nowhere/MissingPage.qml", false}));

struct DeepLinkCase {
    const char *name;
    const char *who;
    const char *link;
    /// What is shown afterwards: the link's page, or where the guards sent the user instead.
    const char *shown;
    /// The query the top page sees; empty when it has none.
    const char *query;
};

void PrintTo(const DeepLinkCase &c, std::ostream *out)
{
    *out << c.link;
}

class DeepLinks : public ::testing::TestWithParam<DeepLinkCase> {};

TEST_P(DeepLinks, OpenTheirPageFromWhereverTheUserIs)
{
    RouterFixture f;
    const std::string who = GetParam().who;
    if (who == "client")
        f.session.signInAsClient();
    else if (who == "coach")
        f.session.signInAsCoach();
    f.router->navigate(std::string("/"));
    const std::vector<std::string> ownHosts{"app.movara.app", "movara.app"};
    const auto location = locationFromLink(GetParam().link, ownHosts);
    const std::string before = f.shown();
    if (location)
        f.router->navigate(*location);
    const std::string shown = GetParam().shown;
    EXPECT_EQ(f.shown(), shown.empty() ? before : shown);
    std::string query;
    for (const auto &[name, value] : f.router->navigator()->top()->data().queryParams)
        query += (query.empty() ? "" : "&") + name + "=" + value;
    EXPECT_EQ(query, GetParam().query);
}

INSTANTIATE_TEST_SUITE_P(
    , DeepLinks,
    ::testing::Values(
        DeepLinkCase{"ownScheme", "client", "movara://app/content/routines/r1?tab=sets",
                     "TabbarAutoRoute>ContentRoute>RoutineListRoute | RoutineRoute", "tab=sets"},
        DeepLinkCase{"ownSchemeWithoutHost", "client", "movara:/posts/p1", "TabbarAutoRoute>CommunityRoute | PostRoute", ""},
        // The workspace stays as it was below the client's page.
        DeepLinkCase{"webLink", "coach", "https://app.movara.app/coaching/client/u2?from=mail%20digest",
                     "CoachingNavigationRoute>CoachHomeRoute | CoachClientRoute", "from=mail digest"},
        DeepLinkCase{"webLinkThroughARedirect", "client", "https://movara.app/routine/r9#sets",
                     "TabbarAutoRoute>ContentRoute>RoutineListRoute | RoutineRoute", ""},
        // The accounts service's mails name their route by the host.
        DeepLinkCase{"accountsAction", "nobody", "movara://auth/action?mode=signIn&email=anna%40example.com&oobCode=c1",
                     "EmailLinkSignInRoute", "email=anna@example.com&mode=signIn&oobCode=c1"},
        DeepLinkCase{"bareLocation", "coach", "/coaching/members", "CoachingNavigationRoute>CoachUsersRoute", ""},
        DeepLinkCase{"guardedSignedOut", "nobody", "movara:/coaching/client/u2", "LandingRoute", ""},
        DeepLinkCase{"roleOfAnother", "client", "movara:/admin", "TabbarAutoRoute>HomeRoute", ""},
        DeepLinkCase{"foreignHost", "client", "https://elsewhere.example/posts/p1", "", ""},
        DeepLinkCase{"foreignScheme", "client", "javascript:alert(1)", "", ""},
        DeepLinkCase{"unknownPage", "client", "movara:/nowhere", "", ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LaunchLinks, ALinkHandedToTheRunningAppOpensItsPage)
{
    RouterFixture f;
    f.session.signInAsClient();
    f.router->navigate(std::string("/"));
    const std::string home = f.shown();
    // One link alone, as the desktop hands it: no program name in front of it.
    EXPECT_TRUE(f.router->openLink(QStringLiteral("movara:/posts/p1")));
    EXPECT_EQ(f.shown(), "TabbarAutoRoute>CommunityRoute | PostRoute");
    f.router->navigate(std::string("/"));
    for (const char *refused : {"javascript:alert(1)", "https://app.movara.app/posts/p1", "movara:/nowhere"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(f.router->openLink(QString::fromLatin1(refused)));
        EXPECT_EQ(f.shown(), home);
    }
}

TEST(LaunchLinks, OpenTheFirstArgumentThatIsALinkOfTheApp)
{
    const std::vector<std::string> ownHosts;
    // The program itself, options, file names and other links are passed over.
    EXPECT_EQ(launchLocation({"movara:/posts/p0", "--verbose", "/tmp/notes.txt", "https://example.org/a",
                              "movara://auth/action?oobCode=c%2B1", "movara:/posts/p2"},
                             ownHosts),
              "/auth/action?oobCode=c%2B1");
    EXPECT_EQ(launchLocation({"host", "movara://auth"}, ownHosts), "/auth");
    EXPECT_EQ(launchLocation({"host", "movara://app"}, ownHosts), "/");
    EXPECT_EQ(launchLocation({"host", "--gtest_filter=x"}, ownHosts), std::nullopt);
    EXPECT_EQ(launchLocation({}, ownHosts), std::nullopt);
}

} // namespace
