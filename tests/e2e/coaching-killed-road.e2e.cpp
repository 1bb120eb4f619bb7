// The coach's workspace killed mid-way, in the real App: once right after a client's invitation, once right
// after a lecture's save. Started again on the same folders, the client is listed, the invitation's link still
// signs in once, the lecture is stored once, and nothing half-written is left behind.

#include "coaching-road-steps.h"
#include "backend/accounts/account-store.h"
#include "backend/documents/document-store.h"
#include "host/services/backend/backend-host.h"
#include "support/event-loop.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace movara::test_support;

namespace {

/// Which part of the walk the killed program does ("invited", "lecture"), and the file it writes when done.
constexpr const char *kCoachingKillStage = "MOVARA_COACHING_KILL_STAGE";
constexpr const char *kCoachingKillMarker = "MOVARA_COACHING_KILL_MARKER";

/// Runs this program for the stage until it says it is done, then kills it with SIGKILL; what it wrote in
/// its marker, none when it never got there.
std::optional<QByteArray> runCoachingStageAndKill(const FreshInstall &install, const char *stage)
{
    const QString marker = install.filePath(QStringLiteral("stage-%1-done").arg(QLatin1String(stage)));
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kCoachingKillStage), QString::fromLatin1(stage));
    environment.insert(QString::fromLatin1(kCoachingKillMarker), marker);
    environment.remove(QStringLiteral("MOVARA_ROAD_SHOTS"));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=CoachingKilled.WorksUpToItsStageAndWaitsToBeKilled"});
    if (!run.waitForStarted())
        return std::nullopt;
    const bool done = waitUntil([&] { return QFile::exists(marker) || run.state() == QProcess::NotRunning; }, 240000)
                      && QFile::exists(marker);
    run.kill(); // SIGKILL, and nothing once the run has ended by itself
    run.waitForFinished();
    if (!done || run.exitStatus() != QProcess::CrashExit)
        return std::nullopt;
    QFile written(marker);
    written.open(QIODevice::ReadOnly);
    return written.readAll();
}

/// Whether the back end signs in with the invitation link's code: as the link's sign-in does, once.
bool invitationSignsIn(const QString &link)
{
    const QUrlQuery query(QUrl(link).query());
    const std::string email = query.queryItemValue("email", QUrl::FullyDecoded).toStdString();
    const std::string code = query.queryItemValue("oobCode", QUrl::FullyDecoded).toStdString();
    auto &backend = movara::host::BackendHost::instance();
    std::optional<bool> signedIn;
    backend.run<bool>(
        [&] { return backend.accounts().signInWithEmailLink(email, code).email == email; },
        [&signedIn](bool done) { signedIn = done; }, [&signedIn](const movara::backend::BackendError &) { signedIn = false; });
    waitUntil([&signedIn] { return signedIn.has_value(); });
    return signedIn.value_or(false);
}

/// Whether the invited client has both halves: the account and the user document of the organisation.
bool invitedClientIsWhole()
{
    auto &backend = movara::host::BackendHost::instance();
    std::optional<bool> whole;
    backend.run<bool>(
        [&] {
            const auto account = backend.accounts().accountForEmail("anna@example.com");
            const auto user = account ? backend.documents().getAsServer("Users/" + account->uid) : std::nullopt;
            return user && user->data.value("organizationId", "") == "ada-strength" && user->data.value("username", "") == "Anna Berg";
        },
        [&whole](bool done) { whole = done; }, [&whole](const movara::backend::BackendError &) { whole = false; });
    waitUntil([&whole] { return whole.has_value(); });
    return whole.value_or(false);
}

} // namespace

// The killed program of the walk below, run by it (skipped otherwise): does its stage, says so, waits to be killed.
TEST(CoachingKilled, WorksUpToItsStageAndWaitsToBeKilled)
{
    const QString stage = qEnvironmentVariable(kCoachingKillStage);
    if (stage.isEmpty())
        GTEST_SKIP() << "run by Coaching.AKilledWorkspaceKeepsTheInvitedClientAndTheSavedLecture";
    RoadDriver app;
    std::string failure;
    QByteArray said;
    if (stage == QLatin1String("invited")) {
        ASSERT_TRUE(foundRoadOrganisation(app, "ada@example.com", failure)) << failure;
        QString link;
        ASSERT_TRUE(inviteRoadClient(app, link, failure)) << failure;
        said = link.toUtf8();
    } else {
        // Still signed in from the run before.
        ASSERT_TRUE(app.waitFor("coachingNavigationPage", {}, 60000)) << app.shownNames().toStdString();
        ASSERT_TRUE(writeRoadLecture(app, failure)) << failure;
    }
    ASSERT_TRUE(writeMarkerWhole(qEnvironmentVariable(kCoachingKillMarker), said));
    app.waitUntil([] { return false; }, 120000);
    FAIL() << "was not killed";
}

TEST(Coaching, AKilledWorkspaceKeepsTheInvitedClientAndTheSavedLecture)
{
    FreshInstall install;
    const std::optional<QByteArray> link = runCoachingStageAndKill(install, "invited");
    ASSERT_TRUE(link && link->startsWith("movara://")) << "the first run did not invite the client";
    ASSERT_TRUE(runCoachingStageAndKill(install, "lecture")) << "the second run did not save the lecture";

    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(app.waitFor("coachingNavigationPage", {}, 60000)) << app.shownNames().toStdString();
    ASSERT_TRUE(openWorkspaceItem(app, 2, failure)) << failure;
    EXPECT_TRUE(app.waitForText("Anna Berg")) << "the invited client is listed";
    app.screenshot("coaching-killed-01-clients");
    ASSERT_TRUE(openWorkspaceItem(app, 6, failure)) << failure;
    ASSERT_TRUE(app.waitForText("Recovery Basics")) << "the saved lecture is stored";
    int shown = 0;
    for (QQuickItem *cell : app.findAll("cellText"))
        shown += cell->property("text").toString() == QLatin1String("Recovery Basics");
    EXPECT_EQ(shown, 1) << "the lecture is stored once";
    app.screenshot("coaching-killed-02-lectures");
    EXPECT_TRUE(invitedClientIsWhole()) << "the invited client has its account and its user document";
    EXPECT_EQ(outboxMails().size(), 1) << "one invitation mail";
    EXPECT_TRUE(invitationSignsIn(QString::fromUtf8(*link))) << "the link signs in";
    EXPECT_FALSE(invitationSignsIn(QString::fromUtf8(*link))) << "once";
}
