// The client tab shell over the App's route table: its tabs, the pages it keeps and the search shortcut.
#include "components/pages/tabbar-page/tabbar-auto-page.view-model.h"

#include "../../../auto_router/router-fixture.h"
#include "auto_router/routed-page.h"
#include "auto_router/stack-router.h"
#include "blocs/global-keyboard-shortcuts.service.h"
#include "components/shared/app-bar/app-bar.state.h"
#include "components/pages/tabbar-page/tab-bar-page-item.h"

#include <gtest/gtest.h>

#include <QPointer>

using namespace movara;

namespace {

struct ShellFixture : movara::test_support::AppTableFixture {
    PageCatalog catalog = movara::test_support::standInCatalog();
    std::unique_ptr<AppRouter> router;
    bool needsOrganization = false;
    std::unique_ptr<TabbarAutoPageViewModel> shell;

    ShellFixture()
    {
        session.signInAsClient();
        router = std::make_unique<AppRouter>(globals, edition, session, catalog);
        router->navigate(std::string("/home"));
        shell = std::make_unique<TabbarAutoPageViewModel>(
            TabbarAutoPageViewModel::Services{.needsOrganization = [this] { return needsOrganization; }, .appBar = nullptr});
        shell->setNavigator(shellPage()->childRouter());
    }
    RoutedPage *shellPage() const { return router->navigator()->stack().front(); }
    QObject *tabPage(int index) const { return shell->tabPages().at(index); }
};

} // namespace

TEST(TabBar, TheFourTabsInTheirOrder)
{
    const auto tabs = getTabs();
    ASSERT_EQ(tabs.size(), 4u);
    const char *routes[] = {"HomeRoute", "StatisticsRoute", "ContentRoute", "ProfileRoute"};
    const char *icons[] = {"home", "stacked_line_chart", "search", "person"};
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        EXPECT_EQ(tabs[i].route.routeName, routes[i]);
        EXPECT_EQ(tabs[i].icon.toStdString(), icons[i]);
    }
    EXPECT_EQ(tabLabels(tabs), (QStringList{"Home", "Progress", "Search", "Profile"}));
    EXPECT_TRUE(TabbarAutoPageViewModel::showsBottomBar(991));
    EXPECT_FALSE(TabbarAutoPageViewModel::showsBottomBar(992));
}

TEST(TabBarShell, KeepsEveryVisitedTabsPageAlive)
{
    ShellFixture f;
    EXPECT_EQ(f.shell->activeIndex(), 0);
    QPointer<QObject> home = f.tabPage(0);
    ASSERT_TRUE(home);
    EXPECT_EQ(f.tabPage(2), nullptr);

    f.shell->selectTab(2);
    EXPECT_EQ(f.shell->activeIndex(), 2);
    EXPECT_EQ(f.router->location(), "/home"); // the location of the last navigation by address
    QPointer<QObject> search = f.tabPage(2);
    ASSERT_TRUE(search);
    EXPECT_EQ(f.tabPage(0), home.data());

    // Back by address, and by tab: the same pages come back.
    f.router->navigate(std::string("/home"));
    EXPECT_EQ(f.shell->activeIndex(), 0);
    EXPECT_EQ(f.tabPage(0), home.data());
    f.shell->selectTab(2);
    EXPECT_EQ(f.tabPage(2), search.data());
    EXPECT_TRUE(f.shell->overlayPages().isEmpty());
}

TEST(TabBarShell, PagesOpenedInsideTheShellStandAboveTheTabs)
{
    ShellFixture f;
    QPointer<QObject> home = f.tabPage(0);
    f.router->navigate(std::string("/posts"));
    EXPECT_EQ(f.shell->activeIndex(), -1);
    ASSERT_EQ(f.shell->overlayPages().size(), 1);
    EXPECT_EQ(qobject_cast<RoutedPage *>(f.shell->overlayPages().front())->routeName(), "CommunityRoute");
    EXPECT_EQ(f.tabPage(0), home.data());

    // A page that is no tab is not kept.
    f.shell->selectTab(0);
    EXPECT_EQ(f.tabPage(0), home.data());
    EXPECT_TRUE(f.shell->overlayPages().isEmpty());
    EXPECT_EQ(f.shellPage()->childRouter()->pageOf("CommunityRoute"), nullptr);
}

TEST(TabBarShell, AStackWithTheHomeTabOpensItInsideTheShell)
{
    // The start of a workout leaves the home tab below the workout page.
    ShellFixture f;
    ASSERT_TRUE(f.router->navigator()->replaceAll({PageRouteInfo{"HomeRoute", nullptr, {}, {}, {}},
                                                   PageRouteInfo{"WorkoutRoute", nullptr, {}, {}, {}}}));
    const auto &stack = f.router->navigator()->stack();
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack[0]->routeName(), "TabbarAutoRoute");
    ASSERT_TRUE(stack[0]->childRouter());
    EXPECT_EQ(stack[0]->childRouter()->currentRouteName(), "HomeRoute");
    EXPECT_EQ(stack[1]->routeName(), "WorkoutRoute");
}

TEST(TabBarShell, ATabBeyondTheListOrTheActiveOneChangesNothing)
{
    ShellFixture f;
    int changes = 0;
    QObject::connect(f.shell.get(), &TabbarAutoPageViewModel::pagesChanged, [&changes] { ++changes; });
    f.shell->selectTab(0);
    f.shell->selectTab(4);
    f.shell->selectTab(-1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(f.shell->activeIndex(), 0);
}

TEST(TabBarShell, APressOnTheActiveTabClosesThePagesOpenedAboveIt)
{
    // The messages open above the home tab; a press on "Home" shows home again, the same page.
    ShellFixture f;
    QPointer<QObject> home = f.tabPage(0);
    ASSERT_TRUE(f.shellPage()->childRouter()->push(PageRouteInfo{"ChatThreadListRoute", nullptr, {}, {}, {}}));
    ASSERT_EQ(f.shell->overlayPages().size(), 1);
    EXPECT_EQ(f.shell->activeIndex(), 0);

    f.shell->selectTab(0);
    EXPECT_TRUE(f.shell->overlayPages().isEmpty());
    EXPECT_EQ(f.shell->activeIndex(), 0);
    EXPECT_EQ(f.tabPage(0), home.data());
}

TEST(TabBarShell, TheLargeTabBarMovesTheShellOnlyWhenATabIsPressed)
{
    ShellFixture f;
    AppBarState bar(nullptr);
    TabbarAutoPageViewModel shell(TabbarAutoPageViewModel::Services{.needsOrganization = nullptr, .appBar = &bar});
    shell.setNavigator(f.shellPage()->childRouter());
    ASSERT_TRUE(f.shellPage()->childRouter()->push(PageRouteInfo{"ChatThreadListRoute", nullptr, {}, {}, {}}));

    // The bar following the shell (a link that opened a page inside it) sends nothing back.
    bar.selectTab(2);
    EXPECT_EQ(shell.activeIndex(), 0);
    EXPECT_EQ(shell.overlayPages().size(), 1);

    // A press on the active tab shows it; a press on another switches to it.
    bar.activateTab(0);
    EXPECT_TRUE(shell.overlayPages().isEmpty());
    EXPECT_EQ(bar.activeTab(), 0);
    bar.activateTab(3);
    EXPECT_EQ(shell.activeIndex(), 3);
    EXPECT_EQ(bar.activeTab(), 3);
}

TEST(TabBarShell, AUserWithoutOrganisationIsAskedToCreateOne)
{
    ShellFixture f;
    EXPECT_FALSE(f.shell->showsOrganizationCreation());
    f.needsOrganization = true;
    int changes = 0;
    QObject::connect(f.shell.get(), &TabbarAutoPageViewModel::organizationChanged, [&changes] { ++changes; });
    f.shell->refresh();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(f.shell->showsOrganizationCreation());
}

TEST(GlobalKeyboardShortcuts, OnlyShiftSpaceOpensTheSearch)
{
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool opens;
    } rows[] = {
        {Qt::Key_Space, Qt::ShiftModifier, true},
        {Qt::Key_Space, Qt::ShiftModifier | Qt::KeypadModifier, true},
        {Qt::Key_Space, Qt::NoModifier, false},
        {Qt::Key_Space, Qt::ShiftModifier | Qt::ControlModifier, false},
        {Qt::Key_Space, Qt::ShiftModifier | Qt::AltModifier, false},
        {Qt::Key_Space, Qt::ShiftModifier | Qt::MetaModifier, false},
        {Qt::Key_A, Qt::ShiftModifier, false},
    };
    for (const auto &row : rows)
        EXPECT_EQ(GlobalKeyboardShortcutsService::isGlobalSearchKey(row.key, row.modifiers.toInt()), row.opens)
            << row.key << " " << row.modifiers.toInt();
}

TEST(GlobalKeyboardShortcuts, ASearchOpensUnlessATextInputHasTheFocus)
{
    QObject context;
    QObject plain;
    QObject *focused = &plain;
    int opened = 0;
    auto &service = GlobalKeyboardShortcutsService::instance();
    service.setServices({.openGlobalSearch = [&opened](QObject *) { ++opened; },
                         .focusedObject = [&focused](QObject *) { return focused; }});
    EXPECT_TRUE(service.showGlobalSearch(&context));
    EXPECT_EQ(service.context(), &context);
    EXPECT_EQ(opened, 1);
    service.setServices({});
    EXPECT_FALSE(service.showGlobalSearch(&context));
    EXPECT_EQ(opened, 1);
}
