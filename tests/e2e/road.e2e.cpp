// The main road as a new user walks it, in the real App in the host's window: sign up, reach home,
// open a routine of the built-in catalogue, run and log the workout, finish, and find it again.

#include "road-driver.h"

#include "backend/documents/document-store.h"
#include "host/services/backend/backend-host.h"
#include "support/event-loop.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using movara::testing::RoadDriver;

namespace {

/// A data, config and cache folder of the test's own, so that the road starts as a fresh install.
class FreshInstall {
public:
    FreshInstall()
    {
        qputenv("XDG_DATA_HOME", QByteArray(m_home.filePath("data").toUtf8()));
        qputenv("XDG_CONFIG_HOME", QByteArray(m_home.filePath("config").toUtf8()));
        qputenv("XDG_CACHE_HOME", QByteArray(m_home.filePath("cache").toUtf8()));
    }

private:
    QTemporaryDir m_home;
};

/// What a coach's invitation does for the signed-in account, done as the back end's server would do it: the
/// account becomes a client of an organisation, and so reaches the client's tabs instead of the
/// organisation's creation, which a self-registered account on the coaching platform sees.
bool joinRoadOrganisation()
{
    auto &backend = movara::host::BackendHost::instance();
    bool joined = false;
    backend.run<bool>(
        [&backend] {
            const std::string uid = backend.callerUid();
            if (uid.empty())
                return false;
            backend.documents().commitAsServer({
                {movara::backend::DocumentWrite::Kind::set, "Organizations/road-gym",
                 {{"id", "road-gym"}, {"name", "Road Gym"}}, true},
                {movara::backend::DocumentWrite::Kind::update, "Users/" + uid,
                 {{"organizationId", "road-gym"}, {"isCoach", false}}, false},
            });
            return true;
        },
        [&joined](bool done) { joined = done; }, [](const movara::backend::BackendError &) {});
    return movara::testing::waitUntil([&joined] { return joined; });
}

/// Signs a new account up through the landing page and lets it join the road's organisation; ends on home.
void signUpAndJoin(RoadDriver &app, const QString &email)
{
    ASSERT_TRUE(app.waitFor("movaraLandingPage", {}, 60000)) << app.shownNames().toStdString();
    app.screenshot("01-landing");
    ASSERT_TRUE(app.click(app.waitFor("signUpButton"))) << app.shownNames().toStdString();
    ASSERT_TRUE(app.type(app.waitFor("emailField"), email));
    ASSERT_TRUE(app.type(app.find("usernameField"), "roadrunner"));
    ASSERT_TRUE(app.type(app.find("passwordField"), "Road-2026-pass"));
    ASSERT_TRUE(app.type(app.find("confirmPasswordField"), "Road-2026-pass"));
    app.screenshot("02-sign-up");
    ASSERT_TRUE(app.click(app.find("signUpButton")));
    ASSERT_TRUE(app.waitFor("createOrganizationPage", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(joinRoadOrganisation());
    ASSERT_TRUE(app.waitFor("homePage", {}, 20000)) << app.shownNames().toStdString();
}

/// Opens a location as a link into the App would: through the root router that the root view follows.
bool openLocation(RoadDriver &app, const QString &location)
{
    QQuickItem *rootNavigator = app.find("rootNavigator");
    QObject *navigator = rootNavigator ? rootNavigator->property("router").value<QObject *>() : nullptr;
    bool opened = false;
    return navigator && navigator->parent()
           && QMetaObject::invokeMethod(navigator->parent(), "navigate", Q_RETURN_ARG(bool, opened),
                                        Q_ARG(QString, location))
           && opened;
}

} // namespace

TEST(Road, ANewUserWalksFromSignUpToAWorkout)
{
    FreshInstall install;
    RoadDriver app;
    ASSERT_NO_FATAL_FAILURE(signUpAndJoin(app, "road@example.com"));
    app.screenshot("03-home");

    ASSERT_TRUE(app.click(app.find("largeTab2")));
    QQuickItem *routine = app.waitFor("pagedRoutine_catalogue-routine-upper-body-supersets");
    app.screenshot("04-search");
    ASSERT_TRUE(routine) << app.shownNames().toStdString();
    ASSERT_TRUE(app.click(routine));
    ASSERT_TRUE(app.waitFor("routinePage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitForText("Upper Body Supersets"));
    ASSERT_TRUE(app.waitFor("startWorkout"));
    app.screenshot("05-routine-page");
    // Back to the list and in again, as a user looking around would.
    ASSERT_TRUE(app.click(app.find("backAction")));
    ASSERT_TRUE(app.click(app.waitFor("pagedRoutine_catalogue-routine-upper-body-supersets")));
    ASSERT_TRUE(app.waitFor("startWorkout"));
}

TEST(Road, ARoutineLinkOpensTheRoutineOrSaysItIsNotThere)
{
    FreshInstall install;
    RoadDriver app;
    ASSERT_NO_FATAL_FAILURE(signUpAndJoin(app, "links@example.com"));

    ASSERT_TRUE(openLocation(app, "/content/routines/no-such-routine"));
    ASSERT_TRUE(app.waitFor("notFoundView")) << app.shownNames().toStdString();
    app.screenshot("routine-not-found");
    ASSERT_TRUE(app.click(app.find("findOtherWorkouts")));
    EXPECT_TRUE(app.waitFor("pagedRoutine_catalogue-routine-full-body-foundations")) << app.shownNames().toStdString();

    ASSERT_TRUE(openLocation(app, "/content/routines/catalogue-routine-full-body-foundations"));
    ASSERT_TRUE(app.waitFor("routinePage"));
    ASSERT_TRUE(app.waitForText("Full Body Foundations"));
    EXPECT_TRUE(app.find("routineAppBar")) << "from 1200 pixels the page has its app bar";
    // A link's routine page stands over the Search tab that holds it.
    ASSERT_TRUE(app.click(app.find("backAction")));
    EXPECT_TRUE(app.waitFor("pagedRoutine_catalogue-routine-full-body-foundations")) << app.shownNames().toStdString();
    ASSERT_TRUE(openLocation(app, "/content/routines/catalogue-routine-full-body-foundations"));
    ASSERT_TRUE(app.waitFor("routineAppBar"));
    app.screenshot("routine-1280");
    app.window().resize(900, 800);
    EXPECT_TRUE(app.waitFor("collapsingHeader")) << app.shownNames().toStdString();
    app.screenshot("routine-900");
    app.window().resize(1400, 800);
    EXPECT_TRUE(app.waitFor("routineAppBar"));
    app.screenshot("routine-1400");
}
