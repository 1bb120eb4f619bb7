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

    /// Opens the location from the home tab, the page taking its navigator as the view does: the moment the
    /// shell shows it, while the navigation that opened it is still going on (and has still to set the page's
    /// own stack from the location); the navigator of its tabs, with one page on it.
    StackRouter *openFromHome(const std::string &location)
    {
        if (!router.navigate(std::string("/home")))
            return nullptr;
        StackRouter *shell = router.navigator()->top()->childRouter();
        if (!shell)
            return nullptr;
        QObject::connect(shell, &StackRouter::stackChanged, &page, [this, shell] {
            if (shell->top() && shell->top()->route().routeName == "ContentRoute" && !page.tabsRouter())
                page.setTabsRouter(shell->top()->childRouter());
        });
        if (!router.navigate(location))
            return nullptr;
        movara::test_support::drainEvents();
        StackRouter *opened = tabs();
        return opened && page.tabsRouter() == opened && opened->depth() == 1 ? opened : nullptr;
    }
};

// The Search tab itself shows its first tab; a link into another tab makes that one alone, and the first
// one (with the routines it reads) only once it is chosen.
TEST(ContentPage, OpensTheTabOfTheLocationAndMakesNoOther)
{
    struct Case {
        const char *location;
        int index;
    };
    const char *routes[] = {"RoutineListRoute", "ExercisePresetListRoute", "LectureListRoute"};
    for (const Case c : {Case{"/content", 0}, Case{"/content/lectures", 2}, Case{"/content/exercises", 1}}) {
        SearchTab f;
        StackRouter *tabs = f.openFromHome(c.location);
        ASSERT_NE(tabs, nullptr) << c.location;
        EXPECT_EQ(tabs->top()->route().routeName, routes[c.index]) << c.location;
        EXPECT_EQ(f.page.currentIndex(), c.index) << c.location;
        for (int other = 0; other < 3; ++other)
            if (other != c.index)
                EXPECT_EQ(tabs->pageOf(routes[other]), nullptr) << c.location << " made " << routes[other];

        const int next = (c.index + 1) % 3;
        f.page.selectTab(next);
        EXPECT_EQ(tabs->top()->route().routeName, routes[next]) << c.location;
        EXPECT_EQ(f.page.currentIndex(), next) << c.location;
    }
}

} // namespace
