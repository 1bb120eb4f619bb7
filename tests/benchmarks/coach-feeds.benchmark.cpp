// The coach's two busiest feeds:
//  - the organisation's activity feed over 100,000 activities, through the feed's model, the access layer and
//    the relational store in the same process: its first page of 50 loaded, and "Load More" adding the
//    second page, each beside the two SQLite statements of that page (rows and count), prepared once and
//    stepped with the same values bound;
//  - the administrator's leads lifecycle list over 5,000 leads of one day: opened (the day loaded, filtered,
//    charted and drawn) beside a bare ListView drawing the same rows, and one filter changed and drawn again
//    beside the bare list's rows replaced by the same filtered rows and drawn.
// Each figure is a median over many runs; the ratios are the cost of everything around the bare work.
//   build-release/bin/coach_feeds_benchmark      (a Release build gives the meaningful numbers)

#include "api/dataconnect/_base.h"
#include "api/dataconnect/client-activities-db-dataconnect.h"
#include "backend/dataconnect/relational-store.h"
#include "components/pages/coach-dashboard/client-activities-widget.view-model.h"
#include "components/shared/leads/leads-events-list.view-model.h"
#include "models/services/model-services.h"

#include "bare-table.h"
#include "bound-operation.h"
#include "first-frame.h"
#include "in-process-relational.h"
#include "quick-benchmark.h"
#include "shown-view.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringListModel>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace movara;
namespace relational = movara::backend::dataconnect;

using movara::benchmarks::BenchOrganization;
using movara::benchmarks::BoundOperation;
using movara::benchmarks::InProcessTransport;
using movara::benchmarks::median;
using movara::benchmarks::ShownView;

namespace {

constexpr int kActivities = 100'000;
constexpr int kLeads = 5'000;
constexpr int kRuns = 30;
/// The lifecycle list draws every lead it shows, so its runs are fewer.
constexpr int kLeadRuns = 10;
constexpr QSize kWindow{1280, 800};
constexpr int64_t kNow = 1'800'000'000'000;

/// 100,000 activities of nine types by 1,000 clients of one organisation, a second apart.
struct ActivityFeed {
    QTemporaryDir dir;
    std::string fileName = dir.filePath("relational.sqlite").toStdString();

    ActivityFeed()
    {
        relational::RelationalStore create(fileName);
        backend::SqliteDatabase db(fileName);
        db.execute(R"sql(
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000)
            INSERT INTO "users" ("id", "email", "username", "isClient", "organizationId")
            SELECT 'u' || i, 'client' || i || '@example.com', 'Client ' || i, 1, 'org1' FROM n;
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)
            INSERT INTO "clientActivities" ("id", "activityType", "title", "description", "userId", "organizationId",
                                            "createdAt")
            SELECT 'a' || i, json_extract('["workout_completed","first_signup","program_started","program_completed",
                   "phase_completed","streak_achieved","weight_logged","goal_reached","new_lead"]', '$[' || (i % 9) || ']'),
                   'Leg Day', 'A workout', 'u' || (1 + i % 1000), 'org1',
                   strftime('%Y-%m-%dT%H:%M:%fZ', 1714550400 + i, 'unixepoch') FROM n;
        )sql");
    }
};

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

coaching::ClientActivitiesServices feedServices()
{
    coaching::ClientActivitiesServices s;
    s.fetchAll = &dataconnect::fetchClientActivitiesPaginatedDataConnect;
    s.fetchByUser = &dataconnect::fetchClientActivitiesByUserPaginatedDataConnect;
    s.fetchByTypes = &dataconnect::fetchClientActivitiesByTypesPaginatedDataConnect;
    s.fetchByTypesAndUser = &dataconnect::fetchClientActivitiesByTypesAndUserPaginatedDataConnect;
    s.nowMs = [] { return kNow; };
    // The users holder answers from its cache, as it does once the members were seen.
    s.getUser = [](const std::string &uid) {
        User user;
        user.uid = uid;
        user.username = "Client " + uid;
        return QtFuture::makeReadyFuture(std::optional<User>(user));
    };
    return s;
}

void waitWhile(const std::function<bool()> &busy)
{
    while (busy())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void benchmarkActivityFeed(const ActivityFeed &feed)
{
    const relational::RelationalCaller coach{"bench", "org1", true};
    sqlite3 *db = nullptr;
    sqlite3_open_v2(feed.fileName.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    const auto page = [](int64_t offset) {
        return backend::Json{{"organizationId", "org1"}, {"limit", dataconnect::kClientActivitiesPage}, {"offset", offset}};
    };
    std::vector<double> firstMs, moreMs, bareFirstMs, bareMoreMs;
    {
        BoundOperation firstRows(db, "ListClientActivitiesPaginated", page(0), coach);
        BoundOperation moreRows(db, "ListClientActivitiesPaginated", page(dataconnect::kClientActivitiesPage), coach);
        BoundOperation count(db, "CountClientActivities", {{"organizationId", "org1"}}, coach);
        for (int run = 0; run < kRuns; ++run) {
            QElapsedTimer timer;
            timer.start();
            coaching::ClientActivitiesWidgetViewModel model(feedServices(), std::nullopt);
            waitWhile([&] { return model.loading(); });
            firstMs.push_back(double(timer.nsecsElapsed()) / 1e6);
            if (model.rowCount() != dataconnect::kClientActivitiesPage || !model.showsLoadMore()) {
                std::fprintf(stderr, "the feed shows %d rows\n", model.rowCount());
                std::exit(1);
            }
            timer.start();
            model.loadMore();
            waitWhile([&] { return model.loadingMore(); });
            moreMs.push_back(double(timer.nsecsElapsed()) / 1e6);
            if (model.rowCount() != 2 * dataconnect::kClientActivitiesPage) {
                std::fprintf(stderr, "after Load More the feed shows %d rows\n", model.rowCount());
                std::exit(1);
            }
            settle();

            timer.start();
            const int rows = firstRows.run() + count.run();
            bareFirstMs.push_back(double(timer.nsecsElapsed()) / 1e6);
            timer.start();
            const int more = moreRows.run() + count.run();
            bareMoreMs.push_back(double(timer.nsecsElapsed()) / 1e6);
            if (rows != dataconnect::kClientActivitiesPage + 1 || more != rows) {
                std::fprintf(stderr, "the bound statements read %d and %d rows\n", rows, more);
                std::exit(1);
            }
        }
    }
    sqlite3_close(db);
    std::printf("activities: %d, runs: %d\n", kActivities, kRuns);
    std::printf("feed first page (model, access layer, store)  median %8.3f ms\n", median(firstMs));
    std::printf("its two bound SQLite statements               median %8.3f ms\n", median(bareFirstMs));
    std::printf("ratio (first page / statements): %.2f\n", median(firstMs) / median(bareFirstMs));
    std::printf("feed Load More (second page appended)         median %8.3f ms\n", median(moreMs));
    std::printf("its two bound SQLite statements               median %8.3f ms\n", median(bareMoreMs));
    std::printf("ratio (Load More / statements): %.2f\n", median(moreMs) / median(bareMoreMs));
}

/// One day of leads: the server's and the App's event types in turn, every third one read, every seventh
/// one terminated, a minute apart back from now.
std::vector<Lead> dayOfLeads()
{
    const std::vector<std::string> &types = leadListEventTypes();
    std::vector<Lead> leads;
    leads.reserve(kLeads);
    for (int i = 0; i < kLeads; ++i) {
        Lead lead;
        lead.id = "lead-" + std::to_string(i);
        lead.email = "lead" + std::to_string(i) + "@example.com";
        lead.latestUpdateEvent = types[size_t(i) % types.size()];
        lead.latestUpdateDate = kNow - int64_t(i % 600) * 60'000;
        lead.latestUpdateSeen = i % 3 == 0;
        if (i % 7 == 0)
            lead.terminatedStatus = "lost";
        LifecycleEvent event;
        event.type = *lead.latestUpdateEvent;
        event.date = *lead.latestUpdateDate;
        lead.lifecycleEvents = std::vector<LifecycleEvent>{event};
        leads.push_back(std::move(lead));
    }
    return leads;
}

/// The bare list's rows of the leads: e-mail, event and time, as a lead's row shows them folded.
QStringList bareLeadRows(const std::vector<Lead> &leads)
{
    QStringList rows;
    rows.reserve(int(leads.size()));
    for (const Lead &lead : leads)
        rows.append(QString::fromStdString(lead.email.value_or("") + "\t" + lead.latestUpdateEvent.value_or("")) + "\t"
                    + QDateTime::fromMSecsSinceEpoch(lead.latestUpdateDate.value_or(0)).toString(QStringLiteral("HH:mm")));
    return rows;
}

void benchmarkLeadsList(QQmlEngine &engine)
{
    const std::vector<Lead> leads = dayOfLeads();
    LeadsEventsListViewModel::Services services;
    services.fetchLeadsForDay = [&leads](const QDateTime &) { return QtFuture::makeReadyFuture(leads); };
    services.nowMs = [] { return kNow; };
    const QByteArray listQml = "import Movara.Shared\nLeadsEventsList {}\n";
    const auto shownLeads = [](QQuickItem *view) {
        QQuickItem *header = movara::benchmarks::findItem(view, QStringLiteral("leadsHeaderText"));
        return header ? header->property("text").toString() : QString();
    };

    std::vector<double> openMs, bareOpenMs, filterMs, bareFilterMs;
    for (int run = 0; run < kLeadRuns; ++run) {
        {
            QElapsedTimer timer;
            timer.start();
            // The view goes before its model.
            const auto model = std::make_unique<LeadsEventsListViewModel>(services);
            ShownView view(engine, listQml, {{"model", QVariant::fromValue(model.get())}}, kWindow);
            waitWhile([&] { return model->isLoading(); });
            settle();
            view.window().grabWindow();
            openMs.push_back(double(timer.nsecsElapsed()) / 1e6);
            if (!model->showsChart() || int(model->filteredLeads().size()) != kLeads) {
                std::fprintf(stderr, "the list shows \"%s\"\n", qPrintable(shownLeads(view.item())));
                std::exit(1);
            }
        }
        QElapsedTimer timer;
        timer.start();
        QStringListModel rows(bareLeadRows(leads));
        ShownView view(engine, movara::benchmarks::kBareTableQml, {{"model", QVariant::fromValue(&rows)}}, kWindow);
        view.window().grabWindow();
        bareOpenMs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }

    // A filter changed on the shown list: unread leads, then every lead again.
    const auto model = std::make_unique<LeadsEventsListViewModel>(services);
    ShownView list(engine, listQml, {{"model", QVariant::fromValue(model.get())}}, kWindow);
    waitWhile([&] { return model->isLoading(); });
    settle();
    list.window().grabWindow();
    QStringListModel bareRows(bareLeadRows(leads));
    ShownView bare(engine, movara::benchmarks::kBareTableQml, {{"model", QVariant::fromValue(&bareRows)}}, kWindow);
    bare.window().grabWindow();
    size_t seen = 0;
    for (int run = 0; run < kLeadRuns; ++run) {
        const int readFilter = run % 2 ? 0 : 1;
        QElapsedTimer timer;
        timer.start();
        model->setReadFilterIndex(readFilter);
        settle();
        list.window().grabWindow();
        filterMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        seen += model->filteredLeads().size();

        timer.start();
        LeadFilters filters;
        if (readFilter == 1)
            filters.read = false;
        bareRows.setStringList(bareLeadRows(filterLeads(leads, filters, kNow)));
        bare.window().grabWindow();
        bareFilterMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        seen += size_t(bareRows.rowCount());
    }

    std::printf("leads of one day: %d, runs: %d\n", kLeads, kLeadRuns);
    std::printf("lifecycle list opening (filtered, charted, drawn)  median %8.3f ms\n", median(openMs));
    std::printf("bare ListView of the same rows                     median %8.3f ms\n", median(bareOpenMs));
    std::printf("ratio (list / bare): %.2f\n", median(openMs) / median(bareOpenMs));
    std::printf("a read filter changed and drawn                    median %8.3f ms\n", median(filterMs));
    std::printf("bare rows filtered, replaced and drawn             median %8.3f ms\n", median(bareFilterMs));
    std::printf("ratio (filter / bare): %.2f   (rows seen: %zu)\n", median(filterMs) / median(bareFilterMs), seen);
}

} // namespace

int main(int argc, char **argv)
{
    // The figures of each part show as soon as it ends, also when a slow part is cut short.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    movara::benchmarks::QuickBenchmark quick(argc, argv);
    ActivityFeed feed;
    InProcessTransport transport(feed.fileName);
    dataconnect::DataConnect::setTransport(&transport);
    BenchOrganization selected;
    ModelServices installed = modelServices();
    installed.organization = &selected;
    const ModelServicesScope scope(installed);

    benchmarkActivityFeed(feed);
    benchmarkLeadsList(quick.engine);
    dataconnect::DataConnect::setTransport(nullptr);
    return 0;
}
