#include "coaching-road-steps.h"

#include "backend/accounts/account-store.h"
#include "backend/catalogue/example-documents.h"
#include "backend/documents/document-store.h"
#include "host/services/backend/backend-host.h"
#include "support/event-loop.h"

#include <QDir>
#include <QQuickItem>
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

backend::Json storedDocument(const std::string &path)
{
    auto &backend = host::BackendHost::instance();
    backend::Json page;
    bool read = false;
    backend.run<bool>(
        [&] {
            const auto document = backend.documents().getAsServer(path);
            page = document ? document->data : backend::Json();
            return true;
        },
        [&read](bool) { read = true; }, [&read](const backend::BackendError &) { read = true; });
    waitUntil([&read] { return read; });
    return page;
}

QQuickItem *workspaceItem(RoadDriver &app, int index, std::string &failure)
{
    const QString name = QStringLiteral("navigationItem%1").arg(index);
    // A page opened over the workspace (a client's, say) hides the navigation: the way back leads to it.
    for (int back = 0; back < 5 && !app.find("workspaceNavigationColumn") && !app.find("workspaceMenuButton"); ++back) {
        if (!app.clickNamed("workspaceBackButton", {}, 3000))
            break;
        app.waitUntil([&app] { return app.find("workspaceNavigationColumn") || app.find("workspaceMenuButton"); }, 3000);
    }
    QQuickItem *column = app.find("workspaceNavigationColumn");
    if (!column) {
        if (!app.clickNamed("workspaceMenuButton")) {
            failure = "no way to the workspace's drawer; shown: " + app.shownNames().toStdString();
            return nullptr;
        }
        column = app.waitFor("workspaceDrawerColumn");
    }
    QQuickItem *item = column ? app.findAll(name, column).value(0) : nullptr;
    if (!item)
        failure = "the navigation has no " + name.toStdString() + "; shown: " + app.shownNames().toStdString();
    return item;
}

bool openWorkspaceItem(RoadDriver &app, int index, std::string &failure)
{
    QQuickItem *item = workspaceItem(app, index, failure);
    if (item && !app.click(item)) {
        failure = "the navigation's entry " + std::to_string(index) + " took no click; shown: " + app.shownNames().toStdString();
        return false;
    }
    return item != nullptr;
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

/// The control named `control` in the one row that shows `text`.
QQuickItem *rowControlOf(RoadDriver &app, const QString &text, const QString &control)
{
    for (QQuickItem *item = app.findText(text); item; item = item->parentItem()) {
        const QList<QQuickItem *> found = app.findAll(control, item);
        if (found.size() == 1)
            return found.first();
        if (found.size() > 1)
            return nullptr;
    }
    return nullptr;
}

QQuickItem *rowMenuOf(RoadDriver &app, const QString &text)
{
    return rowControlOf(app, text, QStringLiteral("rowMenuButton"));
}

bool assignRoadAssessmentForm(const std::string &clientEmail, const std::string &title, const std::string &question)
{
    auto &backend = host::BackendHost::instance();
    bool stored = false;
    backend.run<bool>(
        [&] {
            const auto coach = backend.documents().getAsServer("Users/" + backend.callerUid());
            const auto client = backend.accounts().accountForEmail(clientEmail);
            if (!coach || !coach->data.contains("organizationId") || !client)
                return false;
            const std::string id = "road-intake-form";
            const backend::Json form = {
                {"id", id},
                {"title", title},
                {"organizationId", coach->data["organizationId"]},
                {"createdBy", backend.callerUid()},
                {"form", backend::Json::array({{{"id", "road-goal"}, {"type", "text"}, {"title", question}}})}};
            backend.documents().commitAsServer(
                {{backend::DocumentWrite::Kind::set, "Users/" + client->uid + "/AssessmentForms/" + id, form, false}});
            return true;
        },
        [&stored](bool done) { stored = done; }, [](const backend::BackendError &) {});
    return waitUntil([&stored] { return stored; });
}

void workspaceScreenshots(RoadDriver &app, const QString &name)
{
    if (qEnvironmentVariableIsEmpty("MOVARA_ROAD_SHOTS"))
        return;
    ASSERT_TRUE(app.resize(1280, 800));
    app.waitUntil([] { return false; }, 500);
    app.screenshot(name);
    ASSERT_TRUE(app.resize(900, 800));
    app.waitUntil([&app] { return app.find("workspaceNavigationColumn") == nullptr; }, 3000);
    app.screenshot(name + "-900");
    ASSERT_TRUE(app.resize(1280, 800));
    app.waitUntil([&app] { return app.find("workspaceNavigationColumn") != nullptr; }, 3000);
}

namespace {

/// A step's failure: says which step failed and what was shown, and gives false.
bool coachingStepFailed(RoadDriver &app, std::string &failure, const std::string &step)
{
    failure = step + "; shown: " + app.shownNames().toStdString();
    return false;
}

} // namespace

bool foundRoadOrganisation(RoadDriver &app, const QString &email, std::string &failure, RoadDemoContent demo)
{
    const bool withDemo = demo == RoadDemoContent::with;
    if (!signUpToOrganisationStart(app, email, failure))
        return false;
    app.screenshot("coaching-01-start-page");
    if (!app.clickNamed("createOrganizationAction") || !app.waitFor("organizationNameField"))
        return coachingStepFailed(app, failure, "the start page did not lead to the organisation's creation");
    if (!app.type(app.find("organizationNameField"), "Ada Strength"))
        return coachingStepFailed(app, failure, "the name field did not take the typing");
    QQuickItem *example = app.find("demoContentOption");
    if (example && example->property("checked").toBool() != withDemo)
        app.click(example);
    if (!example || !app.waitUntil([example, withDemo] { return example->property("checked").toBool() == withDemo; }))
        return coachingStepFailed(app, failure, "the demo content could not be chosen");
    app.screenshot("coaching-02-organization-filled");
    if (!app.clickNamed("createOrganizationButton") || !app.waitFor("coachHomePage", {}, 60000))
        return coachingStepFailed(app, failure, "the created organisation's dashboard did not show");
    const QString clients = QString::number(withDemo ? backend::catalogue::demoClientCount() : 0);
    if (!app.waitUntil([&app, clients] {
            QQuickItem *count = app.find("activeClients");
            return count && count->property("text").toString() == clients;
        }))
        return coachingStepFailed(app, failure, "the dashboard's counts did not load");
    return true;
}

bool inviteRoadClient(RoadDriver &app, QString &link, std::string &failure)
{
    if (!app.find("createMemberDialog")) {
        if (!openWorkspaceItem(app, 2, failure))
            return false;
        QQuickItem *invite = app.waitFor("inviteFirstClientButton", {}, 5000);
        if (!app.click(invite ? invite : app.waitFor("inviteClientButton")) || !app.waitFor("createMemberDialog"))
            return coachingStepFailed(app, failure, "the clients tab opened no invitation");
    }
    if (!app.type(app.find("memberEmailField"), "anna@example.com") || !app.type(app.find("memberNameField"), "Anna Berg"))
        return coachingStepFailed(app, failure, "the invitation's fields did not take the typing");
    if (!app.clickNamed("createMemberInvite"))
        return coachingStepFailed(app, failure, "no invite button");
    QQuickItem *shown = app.waitFor("inviteLink", {}, 20000);
    if (!shown)
        return coachingStepFailed(app, failure, "the invitation's link did not show");
    link = shown->property("text").toString();
    return true;
}

bool inviteRoadClientAndClose(RoadDriver &app, QString &link, std::string &failure)
{
    if (!inviteRoadClient(app, link, failure))
        return false;
    if (!app.clickNamed("inviteSuccessDone") || !app.waitUntil([&app] { return app.find("inviteSuccessDialog") == nullptr; }))
        return coachingStepFailed(app, failure, "the invitation's success dialog did not close");
    return true;
}

bool signInFromRoadLink(RoadDriver &app, const QString &link, std::string &failure)
{
    if (!app.clickNamed("loginButton") || !app.clickNamed("loginWithLinkButton")
        || !app.type(app.waitFor("signInLinkField"), link) || !app.clickNamed("signInLinkSubmit"))
        return coachingStepFailed(app, failure, "the link pane did not take the link");
    if (!app.waitFor("homePage", {}, 30000))
        return coachingStepFailed(app, failure, "the link signed nobody in");
    return true;
}

bool fillRoadLecture(RoadDriver &app, std::string &failure)
{
    if (!openWorkspaceItem(app, 6, failure))
        return false;
    // A new organisation's example lectures are listed already: the list's own button writes one more.
    if (!app.waitUntil([&app] { return app.find("createFirstLectureButton") || app.find("newLectureButton"); }, 5000))
        return coachingStepFailed(app, failure, "the knowledge page offered no way to write a lecture");
    QQuickItem *create = app.find("createFirstLectureButton");
    if (!app.click(create ? create : app.find("responsiveMainButton")) || !app.waitFor("editLecturePage"))
        return coachingStepFailed(app, failure, "the knowledge page opened no lecture editor");
    if (!app.type(app.find("lectureTitleField"), "Recovery Basics")
        || !app.type(app.find("lectureBodyInput"), "Sleep eight hours before a heavy day."))
        return coachingStepFailed(app, failure, "the lecture's fields did not take the typing");
    // Anna's row, whatever other clients (the demo content's) the list shows.
    if (!app.clickNamed("lectureEditAssigned") || !app.waitFor("coachUsersPage")
        || !app.waitUntil([&app] { return rowControlOf(app, "Anna Berg", "rowCheckbox") != nullptr; })
        || !app.click(rowControlOf(app, "Anna Berg", "rowCheckbox"))
        || !app.clickNamed("confirmSelectionButton") || !app.waitFor("editLecturePage"))
        return coachingStepFailed(app, failure, "the client could not be assigned");
    if (!app.waitFor("lectureAssignedCount", "1 Assigned user"))
        return coachingStepFailed(app, failure, "the lecture is not the client's");
    return true;
}

bool writeRoadLecture(RoadDriver &app, std::string &failure)
{
    if (!fillRoadLecture(app, failure))
        return false;
    app.waitUntil([] { return false; }, 800);
    app.screenshot("coaching-13-lecture");
    // The editor's own title field reads the title too: the save is done once the editor has closed and the
    // list shows the lecture.
    if (!app.clickNamed("editLectureSave") || !app.waitUntil([&app] { return !app.find("editLecturePage"); }, 20000))
        return coachingStepFailed(app, failure, "the lecture editor did not close on save");
    if (!app.waitFor("cellText", "Recovery Basics"))
        return coachingStepFailed(app, failure, "the saved lecture is not listed");
    return true;
}

} // namespace movara::test_support
