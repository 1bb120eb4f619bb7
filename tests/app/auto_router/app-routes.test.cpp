#include "auto_router/route-errors.h"
#include "router-fixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace movara;
using movara::test_support::AppTableFixture;
using movara::test_support::describe;

namespace {

struct ResolveCase {
    const char *location;
    /// The stack the location opens, or empty when it opens nothing.
    const char *stack;
    /// The location after redirects.
    const char *resolvedLocation;
};

void PrintTo(const ResolveCase &c, std::ostream *out)
{
    *out << c.location;
}

class AppLocations : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(AppLocations, OpenTheirPagesAboveTheOnesTheyBeginWith)
{
    AppTableFixture f;
    f.session.signInAsCoach();
    const RouteTable table = f.table();
    const auto resolution = resolveLocation(table, GetParam().location);
    if (std::string(GetParam().stack).empty()) {
        EXPECT_FALSE(resolution.has_value()) << describe(resolution->stack);
        return;
    }
    ASSERT_TRUE(resolution.has_value());
    EXPECT_EQ(describe(resolution->stack), GetParam().stack);
    EXPECT_EQ(resolution->location.toString(), GetParam().resolvedLocation);
}

INSTANTIATE_TEST_SUITE_P(
    , AppLocations,
    ::testing::Values(
        ResolveCase{"/signin", "LandingRoute", "/signin"},
        ResolveCase{"/home", "TabbarAutoRoute>HomeRoute", "/home"},
        ResolveCase{"/content", "TabbarAutoRoute>ContentRoute", "/content"},
        ResolveCase{"/content/routines", "TabbarAutoRoute>ContentRoute>RoutineListRoute", "/content/routines"},
        // A page above the list it was opened from, and the editor above both.
        ResolveCase{"/content/routines/r1", "TabbarAutoRoute>ContentRoute>RoutineListRoute | RoutineRoute(id=r1)",
                    "/content/routines/r1"},
        ResolveCase{"/content/routines/r1/edit",
                    "TabbarAutoRoute>ContentRoute>RoutineListRoute | RoutineRoute(id=r1) | CreateRoutineRoute(id=r1)",
                    "/content/routines/r1/edit"},
        ResolveCase{"/posts/p1", "TabbarAutoRoute>CommunityRoute | PostRoute(id=p1)", "/posts/p1"},
        ResolveCase{"/coaching/home", "CoachingNavigationRoute>CoachHomeRoute", "/coaching/home"},
        ResolveCase{"/coaching", "CoachingNavigationRoute", "/coaching"},
        ResolveCase{"/coaching/client/u1", "CoachingNavigationRoute | CoachClientRoute(userId=u1)", "/coaching/client/u1"},
        ResolveCase{"/coaching/client/u1/submission/e1/s1",
                    "CoachingNavigationRoute | CoachClientRoute(userId=u1) | ExerciseSetNoteRoute(entryId=e1,setId=s1,uid=u1)",
                    "/coaching/client/u1/submission/e1/s1"},
        ResolveCase{"/products/new", "EditOrganizationProductRoute(productId=new)", "/products/new"},
        // Redirects: parameters fill the target, the query and fragment carry over.
        ResolveCase{"/routine/r9", "TabbarAutoRoute>ContentRoute>RoutineListRoute | RoutineRoute(id=r9)",
                    "/content/routines/r9"},
        ResolveCase{"/profile/affiliateDashboard/p7", "AffiliateDashboardRoute(id=p7)", "/affiliate/p7"},
        ResolveCase{"/profile/settings?tab=units&x=a%20b#top", "AppSettingsRoute", "/settings?tab=units&x=a%20b#top"},
        ResolveCase{"/create-routine",
                    "TabbarAutoRoute>ContentRoute>RoutineListRoute | RoutineRoute(id=new) | CreateRoutineRoute(id=new)",
                    "/content/routines/new/edit"},
        ResolveCase{"/profile/create-routine",
                    "TabbarAutoRoute>ContentRoute>RoutineListRoute | RoutineRoute(id=new) | CreateRoutineRoute(id=new)",
                    "/content/routines/new/edit"},
        ResolveCase{"/routines", "TabbarAutoRoute>ContentRoute>RoutineListRoute", "/content/routines"},
        ResolveCase{"/lectures?q=1", "TabbarAutoRoute>ContentRoute>LectureListRoute", "/content/lectures?q=1"},
        ResolveCase{"/programs", "TabbarAutoRoute>ContentRoute>ProgramListRoute", "/content/programs"},
        ResolveCase{"/exercises", "TabbarAutoRoute>ContentRoute>ExercisePresetListRoute", "/content/exercises"},
        ResolveCase{"/", "CoachingNavigationRoute>CoachHomeRoute", "/coaching/home"},
        // Redirects match whole paths only, and a path no entry matches in full opens nothing.
        ResolveCase{"/routines/abc", "", ""},
        ResolveCase{"/settings/extra", "", ""},
        ResolveCase{"/nowhere", "", ""}));

/// Every entry of every table, with its full path, its parameters filled in.
void forEachEntry(const RouteTable &table, const std::string &base,
                  const std::function<void(const RouteEntry &, const std::string &)> &visit)
{
    for (const auto &entry : table.routes) {
        std::string path = base;
        for (const auto &segment : pathSegments(entry.path))
            path += "/" + (segment.front() == ':' ? "v-" + segment.substr(1) : segment);
        visit(entry, path.empty() ? "/" : path);
        if (entry.children)
            forEachEntry(*entry.children, path, visit);
    }
}

const RouteMatch &deepestTop(const std::vector<RouteMatch> &stack)
{
    const RouteMatch &top = stack.back();
    return top.children.empty() ? top : deepestTop(top.children);
}

class EveryPath : public ::testing::TestWithParam<bool> {};

TEST_P(EveryPath, ResolvesToItsOwnRouteWithItsParameters)
{
    AppTableFixture f(GetParam());
    const RouteTable table = f.table();
    int checked = 0;
    forEachEntry(table, "", [&](const RouteEntry &entry, const std::string &path) {
        if (path == "/")
            return; // the start path redirects; its own table is reached through the tabs
        const auto resolution = resolveLocation(table, path);
        ASSERT_TRUE(resolution.has_value()) << path;
        const RouteMatch &top = deepestTop(resolution->stack);
        // ProfileRoute lies in two tables; the path decides which.
        EXPECT_EQ(top.entry, &entry) << path << " opened " << top.entry->routeName;
        for (const auto &[name, value] : top.pathParams)
            EXPECT_EQ(value, "v-" + name) << path;
        ++checked;
    });
    // The root's entries without the shell at "/", the shell's tabs and lists, the workspace's tabs.
    EXPECT_EQ(checked, GetParam() ? 73 + 11 + 16 : 73 + 10);
}

INSTANTIATE_TEST_SUITE_P(CoachingOnAndOff, EveryPath, ::testing::Bool());

// The running workout pushes these pages by their names alone; a name missing from the table opens nothing.
TEST(AppTable, NamesThePagesThatTheRunningWorkoutOpensByValue)
{
    AppTableFixture f;
    const RouteTable table = f.table();
    for (const char *name : {"WorkoutSettingsRoute", "ExerciseNoteHistoryRoute", "TavikCalibrationRoute",
                             "WorkoutProgressionSelectionRoute", "SwapExerciseRoutineRoute"})
        EXPECT_FALSE(findRoute(table, name).empty()) << name;
}

TEST(AppTable, RegistersWorkspaceMessagesAndGetStartedByTheCoachingSwitch)
{
    const auto names = [](const RouteTable &table) {
        std::vector<std::string> all;
        forEachEntry(table, "", [&](const RouteEntry &entry, const std::string &) { all.push_back(entry.routeName); });
        return all;
    };
    const auto has = [](const std::vector<std::string> &all, const std::string &name) {
        return std::find(all.begin(), all.end(), name) != all.end();
    };
    const auto coaching = names(AppTableFixture(true).table());
    EXPECT_TRUE(has(coaching, "CoachingNavigationRoute"));
    EXPECT_TRUE(has(coaching, "ChatThreadListRoute"));
    EXPECT_FALSE(has(coaching, "RavelinLandingRoute"));
    const auto client = names(AppTableFixture(false).table());
    EXPECT_FALSE(has(client, "CoachingNavigationRoute"));
    EXPECT_FALSE(has(client, "ChatThreadListRoute"));
    EXPECT_TRUE(has(client, "RavelinLandingRoute"));
    EXPECT_TRUE(has(names(AppTableFixture(false, MovaraAppId::HOLMGARD).table()), "Jory5OnboardingRoute"));
}

struct StartCase {
    const char *name;
    bool signedIn;
    bool coach;
    bool coaching;
    bool questionnaire;
    MovaraAppId edition;
    const char *target;
    const char *stack;
};

class StartTarget : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartTarget, FollowsTheSignedInStateOfTheMoment)
{
    const StartCase &c = GetParam();
    AppTableFixture f(c.coaching, c.edition);
    if (c.signedIn)
        f.session.uid = "u1";
    f.session.coach = c.coach;
    f.session.questionnaire = c.questionnaire;
    EXPECT_EQ(startTarget(f.session, c.coaching), c.target);
    const RouteTable table = f.table();
    const auto resolution = resolveLocation(table, "/");
    ASSERT_TRUE(resolution.has_value());
    EXPECT_EQ(describe(resolution->stack), c.stack);
}

INSTANTIATE_TEST_SUITE_P(
    , StartTarget,
    ::testing::Values(
        StartCase{"signedOutNothingStored", false, false, false, false, MovaraAppId::MOVARA, "/getStarted", "RavelinLandingRoute"},
        StartCase{"signedOutNothingStoredHolmgard", false, false, false, false, MovaraAppId::HOLMGARD, "/getStarted",
                  "Jory5OnboardingRoute"},
        StartCase{"signedOutQuestionnaireStored", false, false, false, true, MovaraAppId::MOVARA, "/signin", "LandingRoute"},
        StartCase{"signedOutWorkspace", false, false, true, false, MovaraAppId::MOVARA, "/signin", "LandingRoute"},
        StartCase{"signedOutWorkspaceStored", false, false, true, true, MovaraAppId::MOVARA, "/signin", "LandingRoute"},
        StartCase{"coachWorkspace", true, true, true, false, MovaraAppId::MOVARA, "/coaching/home",
                  "CoachingNavigationRoute>CoachHomeRoute"},
        StartCase{"coachWithoutWorkspace", true, true, false, false, MovaraAppId::MOVARA, "/home", "TabbarAutoRoute>HomeRoute"},
        StartCase{"clientWorkspace", true, false, true, false, MovaraAppId::MOVARA, "/home", "TabbarAutoRoute>HomeRoute"},
        StartCase{"client", true, false, false, true, MovaraAppId::MOVARA, "/home", "TabbarAutoRoute>HomeRoute"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AppTable, OpensTheHomeTabOnlyForASignedInUser)
{
    AppTableFixture f;
    const RouteTable table = f.table();
    // The start redirect is passed by: the shell itself, matched from the path of a child table's parent.
    RouteTable shellOnly;
    for (const auto &entry : table.routes) {
        if (entry.routeName == "TabbarAutoRoute")
            shellOnly.routes = {entry};
    }
    EXPECT_EQ(describe(resolveLocation(shellOnly, "/")->stack), "TabbarAutoRoute");
    f.session.signInAsClient();
    EXPECT_EQ(describe(resolveLocation(shellOnly, "/")->stack), "TabbarAutoRoute>HomeRoute");
}

TEST(RouteTableInvariants, RefuseABrokenTable)
{
    const auto entry = [](std::string path, std::string name) {
        RouteEntry e;
        e.path = std::move(path);
        e.routeName = std::move(name);
        return e;
    };
    const auto withChildren = [&](std::vector<RouteEntry> children) {
        RouteEntry parent = entry("/parent", "ParentRoute");
        parent.children = std::make_shared<RouteTable>();
        parent.children->routes = std::move(children);
        RouteTable table;
        table.routes = {parent};
        return table;
    };
    RouteTable twice;
    twice.routes = {entry("/a", "ARoute"), entry("/b", "ARoute")};
    EXPECT_THROW(twice.validate(), RouteConfigError);
    RouteTable unrooted;
    unrooted.routes = {entry("a", "ARoute")};
    EXPECT_THROW(unrooted.validate(), RouteConfigError);
    EXPECT_THROW(withChildren({entry("/a", "ARoute")}).validate(), RouteConfigError);
    RouteEntry first = entry("a", "ARoute");
    RouteEntry second = entry("b", "BRoute");
    first.initial = second.initial = [] { return true; };
    EXPECT_THROW(withChildren({first, second}).validate(), RouteConfigError);
    // The same route in two tables, as the profile is.
    RouteTable shared = withChildren({entry("profile", "ProfileRoute")});
    shared.routes.push_back(entry("/profile", "ProfileRoute"));
    EXPECT_NO_THROW(shared.validate());
    EXPECT_NO_THROW(AppTableFixture().table().validate());
}

} // namespace
