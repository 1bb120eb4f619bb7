// The coach's workspace as an administrator of an organisation uses it, in the real App in the host's
// window: the dashboard with its counts and the organisation's activity feed, the developer menu's way to a
// new organisation, a client's page with the client's programs, activities and body data, the program
// library and the exercise library's way to a new prescription.

#include "road-steps.h"
#include "backend/dataconnect/relational-store.h"
#include "backend/documents/document-store.h"
#include "host/services/backend/backend-host.h"
#include "support/event-loop.h"

#include <QDateTime>
#include <QQuickItem>
#include <QTime>

#include <algorithm>

#include <gtest/gtest.h>

using namespace movara::test_support;
using movara::backend::DocumentWrite;
using movara::backend::Json;

namespace {

const QString kAdminPassword = QStringLiteral("Admin-2026-pass");

/// The administrator coach of the road's organisation, and what the signed-in client did: body data, two
/// programs, a sign-up and two finished workouts in the organisation's feed, and the client's lead beside two
/// other leads of today; two templates in the organisation's program library.
bool seedCoachRoad(std::string &client)
{
    auto &backend = movara::host::BackendHost::instance();
    bool seeded = false;
    backend.run<bool>(
        [&] {
            client = backend.callerUid();
            if (client.empty())
                return false;
            const std::string coach = backend.accounts().signUp("ada@example.com", kAdminPassword.toStdString()).uid;
            const int64_t now = QDateTime::currentMSecsSinceEpoch();
            const int64_t hour = 3600 * 1000;
            const auto event = [&](const std::string &id, const char *type, int64_t at, Json data) {
                return DocumentWrite{DocumentWrite::Kind::set, "UserEvents/" + id,
                                     {{"type", type}, {"uid", client}, {"date", at}, {"data", data}}, false};
            };
            const auto program = [&](const std::string &id, const char *title, int64_t started) {
                Json week = Json::array();
                for (int day = 1; day <= 7; ++day)
                    week.push_back({{"id", id + "-day-" + std::to_string(day)}, {"routineIds", Json::array()}});
                return DocumentWrite{DocumentWrite::Kind::set, "ScheduleStatus/" + id,
                                     {{"id", id}, {"uid", client}, {"organizationId", "road-gym"}, {"title", title},
                                      {"isStarted", true}, {"startedAt", started}, {"createdAt", started},
                                      {"phases", Json::array({{{"id", id + "-phase"}, {"title", "Phase 1"},
                                                               {"schedule", week}}})}},
                                     false};
            };
            // The client's lead and two more of today, for the lead card and the lifecycle list's chart.
            // Today's, even just after midnight.
            const int64_t today = QDateTime(QDate::currentDate(), QTime(0, 0)).toMSecsSinceEpoch();
            const auto lead = [&](const std::string &uid, const char *email, const char *type, int64_t ago, bool seen) {
                const int64_t at = std::max(today, now - ago);
                const Json happened = {{"type", type}, {"date", at}, {"properties", {{"source", "road"}}}};
                return DocumentWrite{DocumentWrite::Kind::set, "Leads/" + uid,
                                     {{"email", email}, {"lifecycleEvents", Json::array({happened})},
                                      {"latestUpdateDate", at}, {"latestUpdateEvent", type}, {"latestUpdateSeen", seen}},
                                     false};
            };
            // The organisation's program library: a named template and an untitled provisional one.
            backend.relational().database().execute(R"sql(
                INSERT INTO "schedules" ("id", "title", "organizationId", "creatorUid", "isStarted", "isTemplate",
                                         "isProvisional", "scheme", "currentPhaseIndex", "scheduleRounds", "phases",
                                         "createdAt", "updatedAt")
                VALUES ('road-template-1', 'Strength Base', 'road-gym', NULL, 0, 1, 0, 'sequential', 0, 1,
                        '[{"id": "p1", "title": "Phase 1", "schedule": []}]', '2026-11-02T08:00:00.000Z', '2026-11-02T08:00:00.000Z'),
                       ('road-template-2', '', 'road-gym', NULL, 0, 1, 1, 'sequential', 0, 1,
                        '[{"id": "p1", "title": "Phase 1", "schedule": []}]', '2026-11-09T08:00:00.000Z', '2026-11-09T08:00:00.000Z');
            )sql");
            backend.documents().commitAsServer({
                lead(client, "cleo@example.com", "workout_finished", 2 * hour, false),
                lead("road-lead-2", "noah@example.com", "signup", 90 * 60 * 1000, true),
                lead("road-lead-3", "mia@example.com", "signup", 30 * 60 * 1000, false),
                {DocumentWrite::Kind::update, "Users/" + client,
                 {{"username", "Cleo Brandt"}, {"gender", 2}, {"age", 31}, {"weight", 62}, {"height", 168},
                  {"experienceLevel", 2}, {"firstLogin", true}, {"allowedReviewSubmissions", 5}},
                 false},
                {DocumentWrite::Kind::set, "Users/" + coach,
                 {{"uid", coach}, {"email", "ada@example.com"}, {"username", "Ada Coach"}, {"isCoach", true},
                  {"isAdmin", true}, {"organizationId", "road-gym"}},
                 true},
                program("road-strength", "Strength Base", now - 20 * 24 * hour),
                program("road-mobility", "Mobility Reset", now - 3 * 24 * hour),
                event("road-signup", "user.signup", now - 9 * 24 * hour, Json::object()),
                event("road-legs", "workout.finished", now - 26 * hour, {{"workout", {{"id", "road-legs"}, {"name", "Leg Day"}}}}),
                event("road-push", "workout.finished", now - 2 * hour, {{"workout", {{"id", "road-push"}, {"name", "Push Day"}}}}),
            });
            return true;
        },
        [&seeded](bool done) { seeded = done; }, [](const movara::backend::BackendError &) {});
    return waitUntil([&seeded] { return seeded; });
}

void coachRoadSettle(RoadDriver &app, int ms = 1500)
{
    app.waitUntil([] { return false; }, ms);
}

} // namespace

TEST(Road, TheCoachReadsTheDashboardAClientAndTheProgramLibrary)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "cleo@example.com", failure)) << failure;
    std::string client;
    ASSERT_TRUE(seedCoachRoad(client));

    // The administrator signs in and lands on the workspace's dashboard.
    ASSERT_TRUE(signOut(app, failure)) << failure;
    ASSERT_TRUE(app.clickNamed("loginButton")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.type(app.waitFor("emailField"), "ada@example.com"));
    ASSERT_TRUE(app.type(app.find("passwordField"), kAdminPassword));
    ASSERT_TRUE(app.clickNamed("loginButton"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("coachingNavigationPage") != nullptr; }, 20000))
        << app.shownNames().toStdString();
    ASSERT_TRUE(app.resize(1199, 900));
    ASSERT_TRUE(openLocation(app, "/coaching/home"));
    ASSERT_TRUE(app.waitFor("coachHomePage", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&app] {
        QQuickItem *count = app.find("activeClients");
        return count && count->property("text").toString() != QLatin1String("000");
    })) << "the counts load";
    ASSERT_TRUE(app.waitFor("clientActivityListItem"));
    coachRoadSettle(app);
    ASSERT_TRUE(app.find("coachHomeFeeds"));
    EXPECT_EQ(app.find("coachHomeFeeds")->property("columns").toInt(), 1) << "one column below 1200";
    app.screenshot("coach-01-home-1199");
    ASSERT_TRUE(app.resize(1200, 900));
    coachRoadSettle(app);
    EXPECT_EQ(app.find("coachHomeFeeds")->property("columns").toInt(), 2) << "the feeds side by side from 1200";
    app.screenshot("coach-02-home-1200");

    // The developer menu leads to the creation of an organisation.
    ASSERT_TRUE(app.clickNamed("devMenuChip")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("devMenu_create_org")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("createOrganizationPage")) << app.shownNames().toStdString();
    app.screenshot("coach-03-create-organization");
    ASSERT_TRUE(app.clickNamed("createOrganizationBack"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("createOrganizationPage") == nullptr; }));

    // The client's page: details, programs, activities and body data; narrow, then wide.
    ASSERT_TRUE(app.resize(1000, 1000));
    ASSERT_TRUE(openLocation(app, "/coaching/client/" + QString::fromStdString(client)));
    ASSERT_TRUE(app.waitFor("clientPageNarrow")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("clientName", "Cleo Brandt"));
    ASSERT_TRUE(scrollToClientFeed(app)) << app.shownNames().toStdString();
    // Back at the top, where the page opened.
    ASSERT_TRUE(scrollIntoView(app, "clientDetailsRow"));
    EXPECT_TRUE(app.waitForText("Strength Base")) << "the client's programs are listed";
    EXPECT_TRUE(app.waitForText("Mobility Reset"));
    EXPECT_TRUE(app.waitFor("clientUpcomingWorkouts")) << "the client's next days";
    coachRoadSettle(app);
    app.screenshot("coach-04-client-1000");
    ASSERT_TRUE(app.resize(1400, 1000));
    ASSERT_TRUE(app.waitFor("clientPageWide")) << app.shownNames().toStdString();
    coachRoadSettle(app, 2500);
    EXPECT_TRUE(app.waitFor("chatForm")) << "the conversation stands beside the profile once the window is wide";
    EXPECT_TRUE(app.waitFor("clientUpcomingWorkouts")) << "the client's next days stand beside the programs, as in the narrow page";
    QQuickItem *leadCard = app.waitFor("userLead");
    ASSERT_TRUE(leadCard) << "an administrator sees the client's lead";
    ASSERT_TRUE(app.waitUntil([leadCard] {
        const auto rows = leadCard->findChildren<QQuickItem *>("leadListItem");
        return !rows.isEmpty() && rows.front()->isVisible();
    })) << "the lead card shows the client's lead";
    app.screenshot("coach-05-client-1400");

    // The administrator console's events tab: the day's leads with the chart of their latest events.
    ASSERT_TRUE(openLocation(app, "/coaching/home"));
    ASSERT_TRUE(app.clickNamed("devMenuChip")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("devMenu_admin")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("adminDashboardPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("adminTab2")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("leadsBar_signup")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("leadsBar_workout_finished"));
    EXPECT_TRUE(app.waitFor("leadsHeaderText", "Today · 3 leads")) << "the day's three leads";
    coachRoadSettle(app);
    app.screenshot("coach-05b-lifecycle-list");
    ASSERT_TRUE(app.clickNamed("adminBack"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("adminDashboardPage") == nullptr; }));

    // The program library, wide and narrow.
    ASSERT_TRUE(app.resize(1280, 900));
    ASSERT_TRUE(openLocation(app, "/coaching/programs"));
    ASSERT_TRUE(app.waitFor("coachSchedulesListPage")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitForText("Strength Base")) << "the organisation's templates are listed";
    EXPECT_TRUE(app.waitForText("Untitled"));
    coachRoadSettle(app);
    app.screenshot("coach-06-programs-1280");
    ASSERT_TRUE(app.resize(560, 900));
    coachRoadSettle(app);
    app.screenshot("coach-07-programs-560");

    // The exercise library's prescriptions tab opens the prescription editor, and going back leaves it.
    ASSERT_TRUE(app.resize(1280, 900));
    ASSERT_TRUE(openLocation(app, "/coaching/exercises"));
    ASSERT_TRUE(app.waitFor("coachPresetsListPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("exerciseLibraryTab2")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("prescriptionsTab"));
    QQuickItem *create = app.waitFor("createFirstPrescriptionButton");
    ASSERT_TRUE(create) << "an organisation without prescriptions offers to create the first";
    ASSERT_TRUE(app.click(create));
    ASSERT_TRUE(app.waitFor("editPrescriptionPage")) << app.shownNames().toStdString();
    coachRoadSettle(app);
    app.screenshot("coach-08-new-prescription");
    ASSERT_TRUE(app.clickNamed("backButton"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("editPrescriptionPage") == nullptr; }))
        << app.shownNames().toStdString();
}
