// The coaching road's steps as a coach feels them, each as the median over several runs of the program. Each run
// is two processes on one fresh install, since the App and its back end start once per process: the first signs
// a coach up, founds the organisation "Ada Strength" and invites a client; the second starts the App on that
// install, the coach still signed in, and times
//   workspace-start     the program's start until the coach's dashboard shows its client counts
//   clients-tab         a click on "Clients" in the workspace's navigation until its list shows the client
//   client-page         a click on the client's row until the client's page shows the client's name
//   lecture-save        the save of a written lecture until the store holds it and the lecture list shows it
//   landing-page-save   the save of the landing page's header until the stored landing page holds its new
//                       contact address
// Beside them, in the same runs, the main road's start-up as road_benchmark takes it: the first process's start
// on the fresh install until the landing page is shown. Prints each step's median and its ratio to that.
//
//   xvfb-run -a build-release/bin/coaching_road_benchmark [runs]   (or QT_QPA_PLATFORM=offscreen; default 5 runs)

#include "e2e/coaching-road-steps.h"
#include "backend/catalogue/example-documents.h"
#include "process-runs.h"
#include "embedding/qt-message-route.h"
#include "host/services/backend/backend-host.h"
#include "support/event-loop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickItem>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

using movara::benchmarks::timedClick;
using movara::test_support::RoadDriver;

namespace {

constexpr const char *kSetUpStage = "set-up";
constexpr const char *kWorkspaceStage = "workspace";
constexpr const char *kLectureTitle = "Recovery Basics";
constexpr const char *kOrganisation = "ada-strength";
constexpr const char *kLandingPage = "OrganizationLandingPages/ada-strength";
constexpr const char *kContactAddress = "hello@ada-strength.example";

void report(const char *step, const QElapsedTimer &clock)
{
    std::printf("%s %lld\n", step, static_cast<long long>(clock.elapsed()));
}

int failed(const RoadDriver &app, const std::string &step)
{
    std::fprintf(stderr, "%s failed; shown: %s\n", step.c_str(), app.shownNames().toUtf8().constData());
    return 1;
}

/// A shared step's failure, which says what was shown itself.
int stepFailed(const std::string &failure)
{
    std::fprintf(stderr, "%s\n", failure.c_str());
    return 1;
}

/// Whether the relational store holds a lecture of this title in the organisation, as the signed-in coach reads it.
bool lectureStored(const char *title)
{
    auto &backend = movara::host::BackendHost::instance();
    std::optional<bool> stored;
    backend.run<bool>(
        [&backend, title] {
            const movara::backend::Json found
                = backend.executeRelational("SearchTutors", {{"organizationId", kOrganisation}, {"titleContains", title}});
            for (const auto &lecture : found.value("tutors", movara::backend::Json::array()))
                if (lecture.value("title", "") == title)
                    return true;
            return false;
        },
        [&stored](bool found) { stored = found; }, [&stored](const movara::backend::BackendError &) { stored = false; });
    movara::test_support::waitUntil([&stored] { return stored.has_value(); });
    return stored.value_or(false);
}

/// The first process of a run, on its fresh install: the main road's start-up, then the coach, the organisation
/// and the client that the second process finds.
int setUpRun(const QElapsedTimer &sinceStart)
{
    RoadDriver app;
    if (!movara::benchmarks::reportStartUp(app, sinceStart))
        return failed(app, "the landing page");
    std::string failure;
    QString link;
    if (!movara::test_support::foundRoadOrganisation(app, QStringLiteral("ada@example.com"), failure)
        || !movara::test_support::inviteRoadClient(app, link, failure))
        return stepFailed(failure);
    return 0;
}

/// The second process of a run, on the install the first one left: the workspace's steps.
int workspaceRun(const QElapsedTimer &sinceStart)
{
    RoadDriver app;
    std::string failure;
    // The invited client beside the demo content's.
    const QString clientCount = QString::number(movara::backend::catalogue::demoClientCount() + 1);
    const auto countsShown = [&app, clientCount] {
        QQuickItem *count = app.find("activeClients");
        return app.find("coachHomePage") && count && count->property("text").toString() == clientCount;
    };
    if (!app.waitUntil(countsShown, 60000))
        return failed(app, "the dashboard's counts");
    report("workspace-start", sinceStart);

    QElapsedTimer clock;
    const auto clientListed = [&app] {
        QQuickItem *tab = app.find("clientsTab");
        for (QQuickItem *cell : tab ? app.findAll("cellText", tab) : QList<QQuickItem *>{})
            if (cell->property("text").toString() == QLatin1String("Anna Berg"))
                return true;
        return false;
    };
    QQuickItem *clients = movara::test_support::workspaceItem(app, 2, failure);
    if (!clients)
        return stepFailed(failure);
    if (!timedClick(app, clients, clock) || !app.waitUntil(clientListed, 30000))
        return failed(app, "the clients tab");
    report("clients-tab", clock);

    if (!timedClick(app, app.waitFor("cellText", "Anna Berg"), clock) || !app.waitFor("coachClientPage", {}, 30000)
        || !app.waitFor("clientName", "Anna Berg", 30000))
        return failed(app, "the client's page");
    report("client-page", clock);

    // The client's page is shown while it still slides in over the workspace, whose navigation is then found
    // too: the knowledge page is opened from the client's page once it alone is shown.
    if (!app.waitUntil([&app] { return !app.find("workspaceNavigationColumn"); }, 10000))
        return failed(app, "the client's page over the workspace");
    if (!movara::test_support::fillRoadLecture(app, failure))
        return stepFailed(failure);
    const auto lectureSaved = [&app] {
        return !app.find("editLecturePage") && app.find("cellText", kLectureTitle) && lectureStored(kLectureTitle);
    };
    if (!timedClick(app, app.waitFor("editLectureSave"), clock) || !app.waitUntil(lectureSaved, 30000))
        return failed(app, "the lecture's save");
    report("lecture-save", clock);

    if (!movara::test_support::openWorkspaceItem(app, 9, failure))
        return stepFailed(failure);
    if (!app.waitFor("organizationLandingEditPage", {}, 20000) || !app.clickNamed("headerTile")
        || !app.waitFor("landingHeaderEditPage") || !app.type(app.waitFor("headerEmailField"), kContactAddress))
        return failed(app, "the landing page's header");
    const auto landingStored = [] {
        return movara::test_support::storedDocument(kLandingPage).dump().find(kContactAddress) != std::string::npos;
    };
    if (landingStored())
        return failed(app, "the landing page held the address before its save");
    if (!timedClick(app, app.waitFor("landingEditorSave"), clock) || !app.waitUntil(landingStored, 30000))
        return failed(app, "the landing page's save");
    report("landing-page-save", clock);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    if (argc > 2 && std::string(argv[1]) == movara::benchmarks::kOneRunFlag) {
        const movara::ConsoleLogging logging("host", stderr);
        QApplication application(argc, argv);
        return std::string(argv[2]) == kSetUpStage ? setUpRun(sinceStart) : workspaceRun(sinceStart);
    }
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::map<std::string, std::vector<double>> steps;
    for (int run = 0; run < runs; ++run) {
        // Both processes of the run share the install: it is made here, and they inherit its folders.
        const movara::test_support::FreshInstall install;
        if (!movara::benchmarks::gatherRun({QString::fromLatin1(kSetUpStage)}, steps, run)
            || !movara::benchmarks::gatherRun({QString::fromLatin1(kWorkspaceStage)}, steps, run))
            return 1;
    }
    movara::benchmarks::printMedians(runs, steps, "start-up", "the main road's start-up to its landing page",
                                     {"workspace-start", "clients-tab", "client-page", "lecture-save", "landing-page-save"});
    return 0;
}
