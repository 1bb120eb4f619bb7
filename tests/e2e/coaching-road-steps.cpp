#include "coaching-road-steps.h"

#include "backend/accounts/account-store.h"
#include "backend/documents/document-store.h"
#include "host/services/backend/backend-host.h"
#include "support/event-loop.h"

#include <QDir>
#include <QFile>


namespace movara::test_support {

QStringList outboxMails()
{
    auto &backend = host::BackendHost::instance();
    QString folder;
    bool read = false;
    backend.run<bool>(
        [&] {
            folder = QString::fromStdString(backend.accounts().outbox().string());
            return true;
        },
        [&read](bool) { read = true; }, [&read](const backend::BackendError &) { read = true; });
    waitUntil([&read] { return read; });
    QStringList mails;
    // The mails' names start with the time they were written.
    for (const QString &name : QDir(folder).entryList({"*.eml"}, QDir::Files, QDir::Name)) {
        QFile file(QDir(folder).filePath(name));
        if (file.open(QIODevice::ReadOnly))
            mails << QString::fromUtf8(file.readAll());
    }
    return mails;
}

bool openWorkspaceItem(RoadDriver &app, int index, std::string &failure)
{
    const QString name = QStringLiteral("navigationItem%1").arg(index);
    // A page opened over the workspace (a client's, say) hides the navigation: the way back leads to it.
    for (int back = 0; back < 5 && !app.find("workspaceNavigationColumn") && !app.find("workspaceMenuButton"); ++back) {
        if (!app.clickNamed("workspaceBackButton", {}, 3000))
            break;
        app.waitUntil([&app] { return app.find("workspaceNavigationColumn") || app.find("workspaceMenuButton"); }, 3000);
    }
    if (!app.find("workspaceNavigationColumn")) {
        if (!app.clickNamed("workspaceMenuButton")) {
            failure = "no way to the workspace's drawer; shown: " + app.shownNames().toStdString();
            return false;
        }
        QQuickItem *drawer = app.waitFor("workspaceDrawerColumn");
        QList<QQuickItem *> items = drawer ? app.findAll(name, drawer) : QList<QQuickItem *>{};
        if (items.isEmpty() || !app.click(items.first())) {
            failure = "the drawer has no " + name.toStdString() + "; shown: " + app.shownNames().toStdString();
            return false;
        }
        return true;
    }
    QList<QQuickItem *> items = app.findAll(name, app.find("workspaceNavigationColumn"));
    if (items.isEmpty() || !app.click(items.first())) {
        failure = "the navigation has no " + name.toStdString() + "; shown: " + app.shownNames().toStdString();
        return false;
    }
    return true;
}

bool storeLibraryProgram(const std::string &id, const std::string &title)
{
    auto &backend = host::BackendHost::instance();
    bool stored = false;
    backend.run<bool>(
        [&] {
            const std::string coach = backend.callerUid();
            const auto user = backend.documents().getAsServer("Users/" + coach);
            if (!user || !user->data.contains("organizationId"))
                return false;
            const backend::Json day = {{"routineId", "catalogue-routine-upper-body-supersets"}};
            backend.executeRelational("UpsertSchedule",
                                      {{"id", id},
                                       {"title", title},
                                       {"creatorUid", coach},
                                       {"organizationId", user->data["organizationId"]},
                                       {"scheme", "sequential"},
                                       {"isTemplate", true},
                                       {"phases", backend::Json::array({{{"id", id + "-phase"}, {"schedule", {day, day}}}})}});
            return true;
        },
        [&stored](bool done) { stored = done; }, [](const backend::BackendError &) {});
    return waitUntil([&stored] { return stored; });
}

void workspaceScreenshots(RoadDriver &app, const QString &name)
{
    if (qEnvironmentVariableIsEmpty("MOVARA_ROAD_SHOTS"))
        return;
    app.window().resize(1280, 800);
    app.waitUntil([] { return false; }, 500);
    app.screenshot(name);
    app.window().resize(900, 800);
    app.waitUntil([&app] { return app.find("workspaceNavigationColumn") == nullptr; }, 3000);
    app.screenshot(name + "-900");
    app.window().resize(1280, 800);
    app.waitUntil([&app] { return app.find("workspaceNavigationColumn") != nullptr; }, 3000);
}

} // namespace movara::test_support
