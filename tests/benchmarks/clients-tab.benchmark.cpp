// The coach's clients tab over an organisation of 10,000 members, through the access layer and the relational
// store in the same process:
//  - opening: the tab's view made and its first page of 50 rows loaded and drawn, in the software renderer,
//    beside a bare ListView drawing the same 50 rows (name, e-mail, date) in the same run;
//  - a search round trip: a typed search text through the list's model, the access layer and the store's
//    page and count operations until the rows are replaced, beside the two SQLite statements those operations
//    run, prepared once and stepped directly with the same values bound.
// Each figure is a median over many runs; the ratios are the cost of everything around the bare work.
//   build-release/bin/clients_tab_benchmark      (a Release build gives the meaningful numbers)

#include "api/dataconnect/_base.h"
#include "api/dataconnect/users-db-dataconnect.h"
#include "backend/dataconnect/relational-store.h"
#include "components/pages/coach-dashboard/clients-tab.h"
#include "components/pages/coach-dashboard/member-pages.h"
#include "components/pages/coach-dashboard/refresh-counter.h"
#include "components/shared/lists/lazy-list.view-model.h"
#include "generated/dataconnect/default.h"
#include "models/services/model-services.h"
#include "qml-registration.h"

#include "bare-table.h"
#include "first-frame.h"
#include "in-process-relational.h"
#include "quick-benchmark.h"

#include <sqlite3.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringListModel>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace movara;
namespace relational = movara::backend::dataconnect;

using movara::benchmarks::BenchOrganization;
using movara::benchmarks::InProcessTransport;
using movara::benchmarks::median;

namespace {

constexpr int kMembers = 10'000;
constexpr int kRuns = 30;
constexpr QSize kWindow{1280, 800};

/// 10,000 clients of one organisation and its coach; every eleventh is named "Anna …" for the searches.
struct Organisation {
    QTemporaryDir dir;
    std::string fileName = dir.filePath("relational.sqlite").toStdString();

    Organisation()
    {
        relational::RelationalStore create(fileName);
        backend::SqliteDatabase db(fileName);
        db.execute(R"sql(
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)
            INSERT INTO "users" ("id", "email", "username", "userImageUrl", "isCoach", "isClient", "isArchived",
                                 "organizationId", "signupDate", "updateDate")
            SELECT 'u' || i, 'member' || i || '@example.com',
                   CASE i % 11 WHEN 0 THEN 'Anna ' ELSE 'Member ' END || printf('%05d', i),
                   'qrc:/assets/icons/movara-icon.png', 0, 1, 0, 'org1',
                   strftime('%Y-%m-%dT%H:%M:%fZ', 1714550400 + i, 'unixepoch'), NULL FROM n;
            INSERT INTO "users" ("id", "email", "username", "isCoach", "organizationId") VALUES
                ('bench', 'coach@example.com', 'Coach', 1, 'org1');
        )sql");
    }
};

class AcceptingFeedback : public IListFeedback {
public:
    QFuture<bool> confirm(const QString &, const QString &) override { return QtFuture::makeReadyFuture(true); }
    QFuture<void> whileBusy(QFuture<void> work) override { return work; }
    void showError(const QString &) override {}
    void showMessage(const QString &) override {}
};

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

/// Makes the view from qml in a window and draws its first full frame; milliseconds until then. The view's
/// list is "listRows"; for the tab the time includes loading its first page.
double open(QQmlComponent &component, const QVariantMap &properties,
            const std::function<QObject *()> &makeModel, const QString &modelProperty)
{
    QQuickWindow window;
    window.resize(kWindow);
    window.show();
    window.grabWindow();
    QElapsedTimer timer;
    timer.start();
    QVariantMap initial = properties;
    initial.insert(modelProperty, QVariant::fromValue(makeModel()));
    std::unique_ptr<QObject> object(component.createWithInitialProperties(initial));
    auto *item = qobject_cast<QQuickItem *>(object.get());
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::exit(1);
    }
    item->setParentItem(window.contentItem());
    item->setSize(kWindow);
    settle();
    window.grabWindow();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    auto *list = item->findChild<QQuickItem *>("listRows");
    if (!list || list->property("count").toInt() < 50) {
        std::fprintf(stderr, "the list shows %d rows\n", list ? list->property("count").toInt() : -1);
        std::exit(1);
    }
    return ms;
}

/// The two statements of the search operations, prepared once and stepped with the values bound.
class BareSearch {
public:
    explicit BareSearch(const std::string &fileName)
    {
        sqlite3_open_v2(fileName.c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_prepare_v2(m_db, R"sql(SELECT u."id", u."email", u."username", u."userImageUrl", u."organizationId",
            u."signupDate", u."updateDate" FROM "users" u WHERE u."organizationId" = ?1
            AND COALESCE(u."isCoach", 0) = 0 AND COALESCE(u."isArchived", 0) = 0
            AND (u."username" LIKE ?2 ESCAPE '\' OR u."email" LIKE ?2 ESCAPE '\')
            ORDER BY u."username" COLLATE NOCASE ASC LIMIT 50 OFFSET 0)sql", -1, &m_page, nullptr);
        sqlite3_prepare_v2(m_db, R"sql(SELECT COUNT(*) FROM "users" u WHERE u."organizationId" = ?1
            AND COALESCE(u."isCoach", 0) = 0 AND COALESCE(u."isArchived", 0) = 0
            AND (u."username" LIKE ?2 ESCAPE '\' OR u."email" LIKE ?2 ESCAPE '\'))sql", -1, &m_count, nullptr);
    }
    ~BareSearch()
    {
        sqlite3_finalize(m_page);
        sqlite3_finalize(m_count);
        sqlite3_close(m_db);
    }
    /// Rows read as text and the count.
    std::pair<size_t, int64_t> run(const std::string &pattern)
    {
        size_t rows = 0;
        std::string sink;
        for (sqlite3_stmt *statement : {m_page, m_count}) {
            sqlite3_reset(statement);
            sqlite3_bind_text(statement, 1, "org1", -1, SQLITE_STATIC);
            sqlite3_bind_text(statement, 2, pattern.c_str(), -1, SQLITE_TRANSIENT);
        }
        while (sqlite3_step(m_page) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < 7; ++c)
                if (const unsigned char *text = sqlite3_column_text(m_page, c))
                    sink.assign(reinterpret_cast<const char *>(text));
        }
        sqlite3_step(m_count);
        return {rows, sqlite3_column_int64(m_count, 0)};
    }

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_page = nullptr;
    sqlite3_stmt *m_count = nullptr;
};

} // namespace

int main(int argc, char **argv)
{
    movara::benchmarks::QuickBenchmark quick(argc, argv);
    QGuiApplication &application = quick.application;
    QQmlEngine &engine = quick.engine;

    Organisation organisation;
    InProcessTransport transport(organisation.fileName);
    dataconnect::DataConnect::setTransport(&transport);
    BenchOrganization selected;
    ModelServices installed = modelServices();
    installed.organization = &selected;
    const ModelServicesScope scope(installed);
    // The access layer's debug lines would be timed as well; they go nowhere here.
    AcceptingFeedback feedback;

    coaching::MembersServices services;
    services.clients = {&dataconnect::fetchUsersPaginatedDataConnect, &dataconnect::searchUsersPaginatedDataConnect};
    services.coaches = services.archived = services.clients;
    services.signedInUid = [] { return std::optional<std::string>("bench"); };
    services.isCoach = [] { return true; };
    services.listFeedback = &feedback;

    // The first page as the bare list draws it: the same 50 rows, their three texts.
    QStringList rows;
    for (const User &user : dataconnect::fetchUsersPaginatedDataConnect(50, 0, true, std::nullopt).result().items)
        rows.append(QString::fromStdString(user.username.value_or("") + "\t" + user.email.value_or("") + "\t" +
                                           std::to_string(user.signupDate.value_or(0))));
    QStringListModel bareModel(rows);

    QQmlComponent tabComponent(&engine);
    tabComponent.setData("import Movara.CoachDashboard\nClientsTabLazy {}\n", QUrl("tab.qml"));
    QQmlComponent bareComponent(&engine);
    bareComponent.setData(movara::benchmarks::kBareTableQml, QUrl("bare.qml"));

    std::vector<std::unique_ptr<coaching::RefreshCounter>> counters;
    std::vector<double> tabMs, bareMs;
    for (int run = 0; run < kRuns; ++run) {
        tabMs.push_back(open(tabComponent, {}, [&]() -> QObject * {
            counters.push_back(std::make_unique<coaching::RefreshCounter>());
            return new coaching::ClientsTabViewModel(services, {}, *counters.back(), &application);
        }, "tab"));
        bareMs.push_back(open(bareComponent, {}, [&]() -> QObject * { return &bareModel; }, "model"));
    }

    // The search: the tab's own list configuration from a typed text to replaced rows, without the pause that
    // waits for the typing to stop.
    LazyListConfiguration configuration = coaching::memberListConfiguration(services.clients, services.signedInUid);
    configuration.columns = coaching::memberColumns(QStringLiteral("Sign Up"));
    configuration.searchDebounceMs = 0;
    DataConnectLazyListViewModel list(std::move(configuration), feedback);
    settle();
    BareSearch bare(organisation.fileName);
    std::vector<double> searchMs, sqlMs;
    size_t found = 0;
    for (int run = 0; run < kRuns * 4; ++run) {
        const QString typed = run % 2 ? QStringLiteral("anna") : QStringLiteral("member 0");
        QElapsedTimer timer;
        timer.start();
        list.searchChanged(typed);
        while (list.searchQuery() != typed || list.isLoading())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        searchMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        found += list.items().size();

        timer.start();
        found += bare.run("%" + typed.toStdString() + "%").first;
        sqlMs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    dataconnect::DataConnect::setTransport(nullptr);

    std::printf("members: %d, runs: %d\n", kMembers, kRuns);
    std::printf("clients tab opening (first 50 rows drawn)   median %8.3f ms\n", median(tabMs));
    std::printf("bare ListView of the same 50 rows           median %8.3f ms\n", median(bareMs));
    std::printf("ratio (tab / bare): %.2f\n", median(tabMs) / median(bareMs));
    std::printf("search round trip (model, access layer, store)  median %8.3f ms\n", median(searchMs));
    std::printf("the two SQLite statements alone                 median %8.3f ms\n", median(sqlMs));
    std::printf("ratio (round trip / statements): %.2f   (rows seen: %zu)\n", median(searchMs) / median(sqlMs), found);
    return 0;
}
