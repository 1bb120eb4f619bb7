#include "road-steps.h"

#include "backend/documents/document-store.h"
#include "host/services/backend/backend-host.h"
#include "support/event-loop.h"

namespace movara::testing {

FreshInstall::FreshInstall()
{
    qputenv("XDG_DATA_HOME", QByteArray(m_home.filePath("data").toUtf8()));
    qputenv("XDG_CONFIG_HOME", QByteArray(m_home.filePath("config").toUtf8()));
    qputenv("XDG_CACHE_HOME", QByteArray(m_home.filePath("cache").toUtf8()));
}

bool joinRoadOrganisation()
{
    auto &backend = host::BackendHost::instance();
    bool joined = false;
    backend.run<bool>(
        [&backend] {
            const std::string uid = backend.callerUid();
            if (uid.empty())
                return false;
            backend.documents().commitAsServer({
                {backend::DocumentWrite::Kind::set, "Organizations/road-gym", {{"id", "road-gym"}, {"name", "Road Gym"}}, true},
                {backend::DocumentWrite::Kind::update, "Users/" + uid, {{"organizationId", "road-gym"}, {"isCoach", false}}, false},
            });
            return true;
        },
        [&joined](bool done) { joined = done; }, [](const backend::BackendError &) {});
    return waitUntil([&joined] { return joined; });
}

bool signUpAndJoin(RoadDriver &app, const QString &email, std::string &failure)
{
    const auto failed = [&](const char *step) {
        failure = std::string(step) + "; shown: " + app.shownNames().toStdString();
        return false;
    };
    if (!app.waitFor("movaraLandingPage", {}, 60000))
        return failed("the landing page never showed");
    app.screenshot("01-landing");
    if (!app.click(app.waitFor("signUpButton")))
        return failed("no sign-up button");
    if (!app.type(app.waitFor("emailField"), email) || !app.type(app.find("usernameField"), "roadrunner")
        || !app.type(app.find("passwordField"), "Road-2026-pass")
        || !app.type(app.find("confirmPasswordField"), "Road-2026-pass"))
        return failed("the sign-up form did not take the typing");
    app.screenshot("02-sign-up");
    if (!app.click(app.find("signUpButton")))
        return failed("no register button");
    if (!app.waitFor("createOrganizationPage", {}, 20000))
        return failed("the new account did not reach the organisation's start");
    if (!joinRoadOrganisation())
        return failed("joining the organisation failed");
    if (!app.waitFor("homePage", {}, 20000))
        return failed("the home tab never showed");
    return true;
}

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

} // namespace movara::testing
