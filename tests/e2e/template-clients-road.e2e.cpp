// A coach's template and the clients who run it, in the real App: the template opens from the workspace's
// program library, lists the two clients it was started for (beside the template from 1200 pixels, in its
// column below), and a client's row opens that client's running copy with the client's card.

#include "coaching-road-steps.h"
#include "backend/accounts/account-store.h"
#include "backend/documents/document-store.h"
#include "host/services/backend/backend-host.h"

#include <QDateTime>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace movara::test_support;
using movara::backend::DocumentWrite;
using movara::backend::Json;

namespace {

constexpr const char *kClientsTemplateId = "road-clients-template";

/// A phase of one week with three workouts of the catalogue's "Full Body Foundations".
Json clientsRoadWeek(const std::string &id)
{
    const Json workout = {{"routineId", "catalogue-routine-full-body-foundations"}};
    return Json::array({{{"id", id}, {"title", "Base"},
                         {"schedule", Json::array({workout, Json::object(), workout, Json::object(), workout,
                                                   Json::object(), Json::object()})}}});
}

/// Makes the signed-in account a coach of the road's organisation with one template of its own, started for two
/// clients of the organisation as the template's "Start program for users" starts it: Lena, who has a username,
/// and Max, who has only his e-mail. Written as the coach, whom the back end lets start it for them.
bool seedTemplateClientsRoad()
{
    return runForSignedInUser([](movara::host::BackendHost &backend, const std::string &coach) {
        const std::string lena = backend.accounts().signUp("lena@example.com", kRoadPassword.toStdString()).uid;
        const std::string max = backend.accounts().signUp("max@example.com", kRoadPassword.toStdString()).uid;
        backend.documents().commitAsServer({
            {DocumentWrite::Kind::set, "Organizations/road-gym", {{"id", "road-gym"}, {"name", "Road Gym"}}, true},
            {DocumentWrite::Kind::update, "Users/" + coach,
             {{"isCoach", true}, {"organizationId", "road-gym"}, {"username", "Ada Coach"}}, false},
            {DocumentWrite::Kind::set, "Users/" + lena,
             {{"uid", lena}, {"email", "lena@example.com"}, {"username", "Lena Ortiz"}, {"organizationId", "road-gym"}},
             true},
            {DocumentWrite::Kind::set, "Users/" + max, {{"uid", max}, {"email", "max@example.com"}, {"organizationId", "road-gym"}},
             true},
        });
        backend.executeRelational("UpsertSchedule", {{"id", kClientsTemplateId},
                                                     {"title", "Strength Base"},
                                                     {"creatorUid", coach},
                                                     {"organizationId", "road-gym"},
                                                     {"scheme", "sequential"},
                                                     {"isTemplate", true},
                                                     // As the App stores a template: its days in the phases column.
                                                     {"phases", clientsRoadWeek("road-clients-base")}});
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const auto startFor = [&](const std::string &uid, int daysAgo) {
            const std::string started = now.addDays(-daysAgo).toString(Qt::ISODateWithMs).toStdString();
            backend.executeRelational("UpsertSchedule", {{"id", "road-clients-copy-" + uid},
                                                         {"title", "Strength Base"},
                                                         {"uid", uid},
                                                         {"creatorUid", coach},
                                                         {"organizationId", "road-gym"},
                                                         {"scheme", "sequential"},
                                                         {"isTemplate", false},
                                                         {"isStarted", true},
                                                         {"startedAt", started},
                                                         {"templateId", kClientsTemplateId},
                                                         {"phases", clientsRoadWeek("road-clients-base-" + uid)},
                                                         {"templatePhases", clientsRoadWeek("road-clients-base")}});
        };
        startFor(lena, 9);
        startFor(max, 2);
    });
}

void clientsRoadSettle(RoadDriver &app, int ms = 1500)
{
    app.waitUntil([] { return false; }, ms);
}

/// The shown rows of the template's clients list.
QList<QQuickItem *> templateClientRows(RoadDriver &app)
{
    QList<QQuickItem *> shown;
    for (QQuickItem *row : app.findAll("templateClientRow"))
        if (row->isVisible() && row->isEnabled())
            shown.append(row);
    return shown;
}

bool clientsRoadShows(RoadDriver &app, const char *name)
{
    return app.find(QString::fromLatin1(name)) != nullptr;
}

} // namespace

TEST(Road, TheCoachOpensATemplatesClientsAndAClientsRunningCopy)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "ada.templates@example.com", failure)) << failure;
    ASSERT_TRUE(seedTemplateClientsRoad());
    ASSERT_TRUE(app.resize(1600, 900));

    // The workspace's program library lists the template; its "View Schedule" opens it outside editing. The
    // workspace opens once the App has seen the user become a coach.
    ASSERT_TRUE(app.waitUntil([&app] { return openLocation(app, "/coaching/programs"); }, 20000));
    ASSERT_TRUE(app.waitFor("coachSchedulesListPage", {}, 20000)) << app.shownNames().toStdString();
    // The table starts with templates only: the clients' copies, of the same title, are not among its rows.
    QQuickItem *menu = nullptr;
    ASSERT_TRUE(app.waitUntil([&] {
        int rows = 0;
        for (QQuickItem *cell : app.findAll("cellText", app.find("coachSchedulesListPage")))
            rows += cell->property("text").toString() == QLatin1String("Strength Base") ? 1 : 0;
        return rows == 1 && (menu = rowMenuOf(app, "Strength Base")) != nullptr;
    })) << app.shownNames().toStdString();
    ASSERT_TRUE(app.click(menu));
    ASSERT_TRUE(app.clickNamed("rowAction", "View Schedule")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("editScheduleView", {}, 20000)) << app.shownNames().toStdString();

    // Wide: the clients stand in the panel beside the template, named by username, else e-mail.
    ASSERT_TRUE(app.waitUntil([&] { return clientsRoadShows(app, "templateClientsPanel") && templateClientRows(app).size() == 2; }))
        << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitForText("Lena Ortiz"));
    EXPECT_TRUE(app.waitForText("max@example.com"));
    EXPECT_TRUE(app.waitForText("1 phase")) << "the table's row, read without its days, opens the whole template";
    EXPECT_FALSE(clientsRoadShows(app, "inlineTemplateClients"));
    EXPECT_FALSE(clientsRoadShows(app, "noTemplateClients"));
    clientsRoadSettle(app);
    app.screenshot("template-clients-1600");

    // Narrow: the same two rows in the main column, no side panels.
    ASSERT_TRUE(app.resize(1199, 900));
    ASSERT_TRUE(app.waitUntil([&] { return clientsRoadShows(app, "inlineTemplateClients") && templateClientRows(app).size() == 2; }))
        << app.shownNames().toStdString();
    EXPECT_FALSE(clientsRoadShows(app, "templateClientsPanel"));
    EXPECT_FALSE(clientsRoadShows(app, "libraryPanel"));
    QQuickItem *lena = app.findText("Lena Ortiz");
    ASSERT_TRUE(lena);
    // Lena's row stands in view at this width; the click below scrolls to it should a layout ever move it.
    clientsRoadSettle(app);
    app.screenshot("template-clients-1199");

    // Lena's row opens her running copy: her card above it, the template it was started from named on it.
    QQuickItem *lenaRow = lena;
    while (lenaRow && lenaRow->objectName() != QLatin1String("templateClientRow"))
        lenaRow = lenaRow->parentItem();
    ASSERT_TRUE(lenaRow) << "Lena's name stands in a client's row";
    ASSERT_TRUE(app.click(lenaRow));
    ASSERT_TRUE(app.waitUntil([&] {
        const QQuickItem *name = app.find("clientName");
        return name && name->isVisible() && name->property("text").toString() == QLatin1String("Lena Ortiz");
    }, 20000)) << app.shownNames().toStdString();
    // The copy's page, pushed over the template's.
    ASSERT_TRUE(app.waitUntil([&] { return app.findAll("editScheduleView").size() == 1; })) << "the template's page slid away";
    QQuickItem *copyPage = app.find("clientName");
    while (copyPage && copyPage->objectName() != QLatin1String("editScheduleView"))
        copyPage = copyPage->parentItem();
    ASSERT_TRUE(copyPage);
    EXPECT_FALSE(clientsRoadShows(app, "clientPanel")) << "below 1200 the client's card stands in the main column";
    ASSERT_TRUE(app.waitUntil([&] {
        const QQuickItem *title = app.find("templateTitle");
        return title && title->isVisible() && title->property("text").toString() == QLatin1String("Strength Base");
    })) << "the copy names its template";
    EXPECT_TRUE(app.waitUntil([&] { return app.findAll("templateClientRow", copyPage).isEmpty(); }))
        << "a client's copy lists no clients";
    clientsRoadSettle(app);
    app.screenshot("template-client-copy-1199");

    ASSERT_TRUE(app.resize(1600, 900));
    ASSERT_TRUE(app.waitUntil([&] { return clientsRoadShows(app, "clientPanel"); })) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitForText("Lena Ortiz"));
    clientsRoadSettle(app);
    app.screenshot("template-client-copy-1600");
}
