// The Search tab's own tabs over the App's route table: which page each tab opens, the pages it keeps and
// the tab shown for a child route opened by address.
#include "components/pages/content-page/content-page.view-model.h"

#include "../../../auto_router/router-fixture.h"
#include "auto_router/app-routes.h"
#include "auto_router/routed-page.h"
#include "auto_router/stack-router.h"

#include "support/event-loop.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>

using namespace movara;

namespace {

struct ContentTabsFixture : movara::test_support::AppTableFixture {
    PageCatalog catalog = movara::test_support::standInCatalog();
    std::unique_ptr<AppRouter> router;
    ContentPageViewModel page;

    ContentTabsFixture()
    {
        session.signInAsClient();
        router = std::make_unique<AppRouter>(globals, edition, session, catalog);
        router->navigate(std::string("/content"));
    }

    /// The navigator of the content route's children, wherever the shell put the content page.
    StackRouter *tabs() const
    {
        StackRouter *navigator = router->navigator();
        while (navigator && navigator->top()) {
            if (navigator->top()->routeName() == "ContentRoute")
                return navigator->top()->childRouter();
            navigator = navigator->top()->childRouter();
        }
        return nullptr;
    }
};

} // namespace

TEST(ContentPage, TabsOpenTheirListsAndKeepTheirPages)
{
    ContentTabsFixture f;
    StackRouter *tabs = f.tabs();
    ASSERT_TRUE(tabs);
    QSignalSpy changed(&f.page, &ContentPageViewModel::currentIndexChanged);

    // A navigator that shows nothing opens the first tab.
    f.page.setTabsRouter(tabs);
    EXPECT_EQ(f.page.currentIndex(), 0);
    ASSERT_EQ(tabs->depth(), 1);
    EXPECT_EQ(tabs->currentRouteName(), "RoutineListRoute");
    const QPointer<RoutedPage> workouts = tabs->top();

    const char *routes[] = {"RoutineListRoute", "ExercisePresetListRoute", "LectureListRoute"};
    for (int index : {1, 2, 0}) {
        changed.clear();
        f.page.selectTab(index);
        EXPECT_EQ(f.page.currentIndex(), index);
        EXPECT_EQ(tabs->currentRouteName().toStdString(), routes[index]);
        EXPECT_EQ(tabs->depth(), 1);
        EXPECT_GE(changed.count(), 1);
    }
    // The workouts page came back with its search and filter, not a new one.
    EXPECT_TRUE(workouts);
    EXPECT_EQ(tabs->top(), workouts.data());

    // The active tab, or one beyond the list, changes nothing.
    changed.clear();
    f.page.selectTab(0);
    f.page.selectTab(3);
    f.page.selectTab(-1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(tabs->top(), workouts.data());
}

TEST(ContentPage, ATabFollowsTheAddressAndAListWithoutATabSelectsNone)
{
    ContentTabsFixture f;
    f.page.setTabsRouter(f.tabs());
    f.router->navigate(std::string("/content/lectures"));
    EXPECT_EQ(f.page.currentIndex(), 2);
    f.router->navigate(std::string("/content/programs"));
    EXPECT_EQ(f.page.currentIndex(), -1);
    EXPECT_EQ(f.tabs()->currentRouteName(), "ProgramListRoute");
    f.page.selectTab(1);
    EXPECT_EQ(f.page.currentIndex(), 1);
    EXPECT_EQ(f.tabs()->currentRouteName(), "ExercisePresetListRoute");
}

namespace {

/// The Search tab's page as the shell opens it: a client signed in, the App's route table, stand-in pages.
struct SearchTab : movara::test_support::AppTableFixture {
    PageCatalog catalog = movara::test_support::standInCatalog();
    AppRouter router{globals, edition, session, catalog};
    ContentPageViewModel page;

    SearchTab() { session.signInAsClient(); }

    StackRouter *tabs()
    {
        for (StackRouter *navigator = router.navigator(); navigator && navigator->top();
             navigator = navigator->top()->childRouter())
            if (navigator->top()->route().routeName == "ContentRoute")
                return navigator->top()->childRouter();
        return nullptr;
    }
};

TEST(ContentPage, ShowsItsFirstTabWhenTheShellOpensTheSearchTab)
{
    SearchTab f;
    ASSERT_TRUE(f.router.navigate(std::string("/home")));
    StackRouter *shell = f.router.navigator()->top()->childRouter();
    ASSERT_NE(shell, nullptr);
    // As the view does: the page takes its navigator the moment it is shown, while the navigation that
    // opened it is still going on (and still sets the page's own stack from the location, which has no tab).
    QObject::connect(shell, &StackRouter::stackChanged, &f.page, [&] {
        if (shell->top() && shell->top()->route().routeName == "ContentRoute" && !f.page.tabsRouter())
            f.page.setTabsRouter(shell->top()->childRouter());
    });
    ASSERT_TRUE(f.router.navigate(std::string("/content")));
    movara::test_support::drainEvents();
    StackRouter *tabs = f.tabs();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(f.page.tabsRouter(), tabs);
    ASSERT_EQ(tabs->depth(), 1);
    EXPECT_EQ(tabs->top()->route().routeName, "RoutineListRoute");
    EXPECT_EQ(f.page.currentIndex(), 0);

    f.page.selectTab(2);
    EXPECT_EQ(tabs->top()->route().routeName, "LectureListRoute");
    EXPECT_EQ(f.page.currentIndex(), 2);
}

} // namespace
