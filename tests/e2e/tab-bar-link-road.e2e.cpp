// An athlete signs in by a mailed link on every road a link takes (pasted into the landing page's link pane,
// handed to the running App on the landing page or over a signed-in tab, handed to the App as it starts), in a
// wide window with the large tab bar and in a narrow one with the bottom bar: each time the tab the bar marks is
// the tab whose page is shown.
#include "coaching-road-steps.h"
#include "host/services/backend/backend-host.h"
#include "support/event-loop.h"

#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

using namespace movara::test_support;

// Named, not anonymous: the tests are compiled in batches of several files.
namespace tab_bar_link_road {

const QString kAthlete = QStringLiteral("tab-link@example.com");

/// A fresh sign-in link for the address, as the login pane's "send me a link" mails it, with the address in it
/// as a link opened on another machine than the one that asked carries it.
QString mintSignInLink(const QString &email)
{
    auto &backend = movara::host::BackendHost::instance();
    bool sent = false;
    backend.run<bool>([&backend, email] { backend.accounts().sendSignInLink(email.toStdString()); return true; },
                      [&sent](bool) { sent = true; }, [&sent](const movara::backend::BackendError &) { sent = true; });
    waitUntil([&sent] { return sent; });
    static const QRegularExpression link(QStringLiteral("movara://auth/action\\?mode=signIn\\S+"));
    QString found;
    for (const QString &mail : outboxMails())
        if (mail.contains("To: " + email))
            found = link.match(mail).captured(0);
    return found.isEmpty() ? found : found + "&email=" + QString::fromLatin1(QUrl::toPercentEncoding(email));
}

/// The index of the only item named `prefix`N (N below four) whose `property` is true; -1 when none or several.
int onlyOneOf(RoadDriver &app, const char *prefix, const char *property)
{
    int found = -1;
    for (int i = 0; i < 4; ++i) {
        QQuickItem *item = app.find(QString::fromLatin1(prefix) + QString::number(i));
        if (!item || !item->property(property).toBool())
            continue;
        if (found >= 0)
            return -1;
        found = i;
    }
    return found;
}

/// The tab bar of the window's width: the bottom bar's entries when narrow, the large tab bar's when wide.
const char *tabBarOf(RoadDriver &app)
{
    return app.view().width() < 600 ? "bottomTab" : "largeTab";
}

/// Waits until one tab's page is shown and the bar marks that tab; fails saying both otherwise.
testing::AssertionResult marksTheShownTab(RoadDriver &app, int expected)
{
    const char *bar = tabBarOf(app);
    const bool agreed = app.waitUntil([&] {
        const int shown = onlyOneOf(app, "tabSlot", "shown");
        return shown == expected && onlyOneOf(app, bar, "active") == shown;
    }, 20000);
    if (agreed)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "shown tab " << onlyOneOf(app, "tabSlot", "shown") << ", marked by the "
                                       << bar << "s " << onlyOneOf(app, bar, "active") << ", expected " << expected
                                       << "; shown: " << app.shownNames().toStdString();
}

bool showTab(RoadDriver &app, int index)
{
    return app.clickNamed(QString::fromLatin1(tabBarOf(app)) + QString::number(index));
}

/// Shows the tab, then signs out from the profile's account menu.
bool signOutAfter(RoadDriver &app, int tab, std::string &failure)
{
    if (!showTab(app, tab) || !showTab(app, 3)) {
        failure = "the tabs did not take the clicks; shown: " + app.shownNames().toStdString();
        return false;
    }
    return signOut(app, failure, false);
}

bool pasteLink(RoadDriver &app, const QString &link)
{
    return app.clickNamed("loginButton") && app.clickNamed("loginWithLinkButton")
        && app.type(app.waitFor("signInLinkField"), link) && app.clickNamed("signInLinkSubmit");
}

struct Size {
    int width;
    int height;
};

} // namespace tab_bar_link_road

using namespace tab_bar_link_road;

TEST(Road, ASignInByLinkMarksTheShownTabOnEveryRoad)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(app.resize(1280, 800));
    ASSERT_TRUE(signUpAndJoin(app, kAthlete, failure)) << failure;
    ASSERT_TRUE(marksTheShownTab(app, 0));

    for (const Size size : {Size{1280, 800}, Size{560, 900}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        ASSERT_TRUE(app.resize(size.width, size.height));
        for (int tab = 0; tab < 4; ++tab) {
            SCOPED_TRACE(testing::Message() << "tab " << tab << " shown last");
            // A link handed to the running App over a signed-in tab signs in again and starts at home.
            ASSERT_TRUE(showTab(app, tab));
            ASSERT_TRUE(marksTheShownTab(app, tab));
            app.window().openLink(mintSignInLink(kAthlete));
            ASSERT_TRUE(app.waitFor("homePage", {}, 30000)) << app.shownNames().toStdString();
            EXPECT_TRUE(marksTheShownTab(app, 0)) << "a link to the running App, signed in";

            // Signed out, the link pasted into the landing page's link pane.
            ASSERT_TRUE(signOutAfter(app, tab, failure)) << failure;
            ASSERT_TRUE(pasteLink(app, mintSignInLink(kAthlete))) << app.shownNames().toStdString();
            ASSERT_TRUE(app.waitFor("homePage", {}, 30000)) << app.shownNames().toStdString();
            EXPECT_TRUE(marksTheShownTab(app, 0)) << "the link pasted on the landing page";

            // Signed out, the link handed to the App showing the landing page.
            ASSERT_TRUE(signOutAfter(app, tab, failure)) << failure;
            app.window().openLink(mintSignInLink(kAthlete));
            ASSERT_TRUE(app.waitFor("homePage", {}, 30000)) << app.shownNames().toStdString();
            EXPECT_TRUE(marksTheShownTab(app, 0)) << "a link to the running App on the landing page";
        }
    }
}

namespace tab_bar_link_road {
constexpr const char *kSignedOutMarker = "MOVARA_ROAD_TAB_LINK_SIGNED_OUT_MARKER";
}

// The first half of the walk below, run as a program of its own by it (skipped otherwise): an athlete who last
// showed the Progress tab signs out.
TEST(RoadKilled, SignsOutFromTheProgressTabAndWaitsToBeKilled)
{
    const QString marker = qEnvironmentVariable(kSignedOutMarker);
    if (marker.isEmpty())
        GTEST_SKIP() << "run by Road.ALinkTheAppStartsWithMarksTheShownTab";
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(app.resize(1280, 800));
    ASSERT_TRUE(signUpAndJoin(app, kAthlete, failure)) << failure;
    ASSERT_TRUE(signOutAfter(app, 1, failure)) << failure;
    ASSERT_TRUE(writeMarkerWhole(marker, "signed out"));
    app.waitUntil([] { return false; }, 120000);
    FAIL() << "was not killed";
}

TEST(Road, ALinkTheAppStartsWithMarksTheShownTab)
{
    FreshInstall install;
    ASSERT_TRUE(runUntilMarkedThenKill(install, kSignedOutMarker, "RoadKilled.SignsOutFromTheProgressTabAndWaitsToBeKilled"));
    // The desktop hands the link over while the App is still starting.
    RoadDriver app;
    app.window().openLink(mintSignInLink(kAthlete));
    ASSERT_TRUE(app.resize(1280, 800));
    ASSERT_TRUE(app.waitFor("homePage", {}, 30000)) << app.shownNames().toStdString();
    EXPECT_TRUE(marksTheShownTab(app, 0)) << "the large tab bar";
    ASSERT_TRUE(app.resize(560, 900));
    EXPECT_TRUE(marksTheShownTab(app, 0)) << "the bottom bar";
}
