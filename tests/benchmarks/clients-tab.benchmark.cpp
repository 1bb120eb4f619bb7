// The coach's clients tab over an organisation of 10,000 members, through the access layer and the relational
// store in the same process:
//  - opening: the tab's view made and its first page of 50 rows loaded and drawn, in the software renderer,
//    beside a bare ListView drawing the same 50 rows (name, e-mail, date) in the same run;
//  - a search round trip: a typed search text through the list's model, the access layer and the store's
//    page and count operations until the rows are replaced, beside the two SQLite statements those operations
//    run, prepared once and stepped directly with the same values bound.
// The same organisation's 20,000 submitted assessment forms on the automation page's results tab:
//  - opening: the page made, its results tab shown and its first page loaded and drawn, beside the two bound
//    statements of that first page (rows and count) stepped directly plus a bare ListView of the same rows;
//  - a search: from the end of the typing pause to the replaced rows drawn, beside the two bound search
//    statements plus the bare list's rows replaced and drawn.
// Each figure is a median over many runs; the ratios are the cost of everything around the bare work.
//   build-release/bin/clients_tab_benchmark      (a Release build gives the meaningful numbers)

#include "api/dataconnect/_base.h"
#include "api/dataconnect/users-db-dataconnect.h"
#include "backend/dataconnect/relational-store.h"
#include "components/pages/assessment-forms/assessment-forms-services.h"
#include "components/pages/assessment-forms/assessment-results.h"
#include "components/pages/assessment-forms/coaching-automation-page.view-model.h"
#include "api/dataconnect/assessment-forms-db-dataconnect.h"
#include "components/pages/coach-dashboard/clients-tab.h"
#include "components/pages/coach-dashboard/member-pages.h"
#include "components/pages/coach-dashboard/refresh-counter.h"
#include "components/shared/lists/lazy-list.view-model.h"
#include "generated/dataconnect/default.h"
#include "models/services/model-services.h"
#include "root/qml-registration.h"

#include "bare-table.h"
#include "first-frame.h"
#include "in-process-relational.h"
#include "quick-benchmark.h"
#include "shown-view.h"

#include <sqlite3.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QEvent>
#include <QTimer>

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
constexpr int kSubmissions = 20'000;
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
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)
            INSERT INTO "assessmentFormSubmissions" ("id", "organizationId", "templateId", "title", "status",
                                                     "completedBy", "submittedBy", "name", "email", "form", "data",
                                                     "submittedAt", "createdAt")
            SELECT 's' || printf('%05d', i), 'org1', 't' || (i % 4),
                   CASE i % 4 WHEN 0 THEN 'Intake Assessment' WHEN 1 THEN 'Mobility Check' WHEN 2 THEN 'Goals'
                   ELSE 'Weekly Check-in' END,
                   'user_completed', 'u' || (1 + i % 10000), 'u' || (1 + i % 10000),
                   CASE (1 + i % 10000) % 11 WHEN 0 THEN 'Anna ' ELSE 'Member ' END || printf('%05d', 1 + i % 10000),
                   'member' || (1 + i % 10000) || '@example.com', '{"items": []}', '{}',
                   strftime('%Y-%m-%dT%H:%M:%fZ', 1714550400 + i * 60, 'unixepoch'),
                   strftime('%Y-%m-%dT%H:%M:%fZ', 1714550400 + i * 60, 'unixepoch') FROM n;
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
    /// The organisation's clients as the store's plain count reads them, its kept number, and as counted
    /// along the rows: the two must agree for the tab's figures to be those of the right page.
    std::pair<int64_t, int64_t> clients()
    {
        const auto one = [this](const char *sql) {
            sqlite3_stmt *statement = nullptr;
            sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr);
            sqlite3_bind_text(statement, 1, "org1", -1, SQLITE_STATIC);
            const int64_t value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
            sqlite3_finalize(statement);
            return value;
        };
        return {one(R"sql(SELECT COALESCE((SELECT "count" FROM "clientCounts" WHERE "organizationId" = ?1), 0))sql"),
                one(R"sql(SELECT COUNT(*) FROM "users" u WHERE u."organizationId" = ?1
                    AND COALESCE(u."isCoach", 0) = 0 AND COALESCE(u."isArchived", 0) = 0)sql")};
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

/// The bound statements of the submissions' page and count operations, as the store runs them for a coach
/// of the organisation: the organisation bound, the search pattern bound when there is one.
class BareSubmissions {
public:
    explicit BareSubmissions(const std::string &fileName)
    {
        sqlite3_open_v2(fileName.c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr);
        const std::string columns = R"sql(SELECT s."id", s."organizationId", s."templateId", s."title", s."status",
            s."assignedBy", s."assignedTo", s."completedBy", s."submittedBy", s."name", s."email", s."form", s."data",
            s."submittedAt", s."createdAt", s."updatedAt" FROM "assessmentFormSubmissions" s WHERE s."organizationId" = ?1)sql";
        // The store's escape character: an empty ESCAPE is an error that SQLite reports at the first step, which
        // would leave the bare search with no rows at all.
        const std::string matches = R"sql( AND (s."title" LIKE ?2 ESCAPE '\' OR s."name" LIKE ?2 ESCAPE '\'
            OR s."email" LIKE ?2 ESCAPE '\'))sql";
        // The order as the store writes it out for the direction sent; ?3, the direction, is bound unused.
        const auto page = [](const char *direction) {
            return std::string(R"sql( ORDER BY s."submittedAt" )sql") + direction
                   + R"sql(, s."submittedAt" DESC, s."id" LIMIT ?4 OFFSET 0)sql";
        };
        const std::string count = R"sql(SELECT COUNT(*) FROM "assessmentFormSubmissions" s WHERE s."organizationId" = ?1)sql";
        for (const bool ascending : {true, false}) {
            const char *direction = ascending ? "ASC" : "DESC";
            prepare(columns + " AND ?2 IS NULL" + page(direction), &m_page[ascending]);
            prepare(columns + matches + page(direction), &m_searchPage[ascending]);
        }
        // The plain count reads the organisation's kept number, as the store does.
        prepare(R"sql(SELECT COALESCE((SELECT "count" FROM "assessmentFormSubmissionCounts" WHERE "organizationId" = ?1
            AND ?2 IS NULL), 0))sql", &m_count);
        prepare(count + matches, &m_searchCount);
    }
    ~BareSubmissions()
    {
        for (sqlite3_stmt *statement : {m_page[0], m_page[1], m_count, m_searchPage[0], m_searchPage[1], m_searchCount})
            sqlite3_finalize(statement);
        sqlite3_close(m_db);
    }
    /// The rows of the first page as the bare list shows them (title, contact, submitter, date), and the
    /// count; an empty pattern runs the plain list.
    std::pair<QStringList, int64_t> run(const std::string &pattern, bool ascending, int limit)
    {
        sqlite3_stmt *page = pattern.empty() ? m_page[ascending] : m_searchPage[ascending];
        sqlite3_stmt *count = pattern.empty() ? m_count : m_searchCount;
        for (sqlite3_stmt *statement : {page, count}) {
            sqlite3_reset(statement);
            sqlite3_bind_text(statement, 1, "org1", -1, SQLITE_STATIC);
            if (pattern.empty())
                sqlite3_bind_null(statement, 2);
            else
                sqlite3_bind_text(statement, 2, pattern.c_str(), -1, SQLITE_TRANSIENT);
        }
        sqlite3_bind_text(page, 3, ascending ? "ASC" : "DESC", -1, SQLITE_STATIC);
        sqlite3_bind_int(page, 4, limit);
        QStringList rows;
        const auto text = [page](int column) {
            const unsigned char *value = sqlite3_column_text(page, column);
            return value ? QString::fromUtf8(reinterpret_cast<const char *>(value)) : QString();
        };
        int stepped;
        while ((stepped = sqlite3_step(page)) == SQLITE_ROW)
            rows.append(text(3) + "\n" + text(9) + " - " + text(10) + "\t" + text(8) + "\t" + text(13).left(10));
        // A statement that fails stops at once and would be timed as a fast empty page.
        if (stepped != SQLITE_DONE || sqlite3_step(count) != SQLITE_ROW) {
            std::fprintf(stderr, "the bare statements fail: %s\n", sqlite3_errmsg(m_db));
            std::exit(1);
        }
        return {rows, sqlite3_column_int64(count, 0)};
    }

private:
    void prepare(const std::string &sql, sqlite3_stmt **statement)
    {
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, statement, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s\n", sqlite3_errmsg(m_db));
            std::exit(1);
        }
    }

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_page[2] = {};
    sqlite3_stmt *m_count = nullptr;
    sqlite3_stmt *m_searchPage[2] = {};
    sqlite3_stmt *m_searchCount = nullptr;
};

/// Notes the moment a search's typing pause ends: the single-shot timer of that interval fires.
class SearchPauseWatch : public QObject {
public:
    explicit SearchPauseWatch(int intervalMs) : m_intervalMs(intervalMs) { qApp->installEventFilter(this); }
    ~SearchPauseWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer)
            if (auto *timer = qobject_cast<QTimer *>(watched); timer && timer->isSingleShot() && timer->interval() == m_intervalMs)
                m_ended.start();
        return false;
    }
    void reset() { m_ended.invalidate(); }
    bool ended() const { return m_ended.isValid(); }
    double msSinceEnd() const { return double(m_ended.nsecsElapsed()) / 1e6; }

private:
    int m_intervalMs;
    QElapsedTimer m_ended;
};

/// The automation page over the organisation's submissions, its results tab opened and searched, each
/// beside the bound statements and a bare list of the same rows.
void benchmarkAssessmentResults(QQmlEngine &engine, const std::string &fileName, IListFeedback &feedback)
{
    using movara::benchmarks::ShownView;
    assessments::AssessmentFormsServices services;
    services.templates = [] { return std::vector<AssessmentFormTemplate>(); };
    services.fetchSubmissions = &dataconnect::fetchAssessmentFormSubmissionsPaginatedDataConnect;
    services.searchSubmissions = &dataconnect::searchAssessmentFormSubmissionsPaginatedDataConnect;
    // The users holder answers from its cache, as it does once the members were seen.
    services.getUser = [](const std::optional<std::string> &uid, const std::optional<std::string> &) {
        User user;
        user.uid = uid.value_or("");
        user.username = "Member " + user.uid;
        return QtFuture::makeReadyFuture(std::optional<User>(user));
    };
    services.viewerIsCoach = [] { return true; };
    services.listFeedback = &feedback;
    services.nowMs = [] { return int64_t(1'800'000'000'000); };
    const int pageSize = assessments::kResultsPageSize;
    const QByteArray pageQml = "import Movara.AssessmentForms\nCoachingAutomationPage {}\n";
    // The results tab, shown before the first frame as a tap on it does.
    const auto showResults = [](QQuickItem *page) {
        QQuickItem *tabs = movara::benchmarks::findItem(page, QStringLiteral("automationPages"));
        if (!tabs) {
            std::fprintf(stderr, "no tabs on the automation page\n");
            std::exit(1);
        }
        tabs->setProperty("currentIndex", 1);
    };
    const auto shownRows = [](QQuickItem *view) {
        QQuickItem *list = movara::benchmarks::findItem(view, QStringLiteral("listRows"));
        return list ? list->property("count").toInt() : -1;
    };
    BareSubmissions bare(fileName);
    QQmlComponent bareComponent(&engine);
    bareComponent.setData(movara::benchmarks::kBareTableQml, QUrl("bare.qml"));

    std::vector<double> pageMs, bareMs;
    for (int run = 0; run < kRuns; ++run) {
        // The views of the run before are gone before the clock starts: their deferred deletions would
        // otherwise be timed in this run's event processing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        {
            QElapsedTimer timer;
            timer.start();
            // The view goes before its model.
            const auto model = std::make_unique<assessments::CoachingAutomationPageViewModel>(services);
            ShownView view(engine, pageQml, {{"model", QVariant::fromValue(model.get())}}, kWindow);
            showResults(view.item());
            while (model->results()->isLoading())
                QCoreApplication::processEvents(QEventLoop::AllEvents);
            settle();
            view.window().grabWindow();
            pageMs.push_back(double(timer.nsecsElapsed()) / 1e6);
            if (shownRows(view.item()) < pageSize) {
                std::fprintf(stderr, "the results tab shows %d rows\n", shownRows(view.item()));
                std::exit(1);
            }
        }
        QElapsedTimer timer;
        timer.start();
        QStringListModel rows(bare.run({}, true, pageSize).first);
        ShownView view(engine, movara::benchmarks::kBareTableQml, {{"model", QVariant::fromValue(&rows)}}, kWindow);
        view.window().grabWindow();
        bareMs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }

    // The search: typed into the shown tab; timed from the end of its typing pause to the new rows drawn.
    const auto model = std::make_unique<assessments::CoachingAutomationPageViewModel>(services);
    ShownView page(engine, pageQml, {{"model", QVariant::fromValue(model.get())}}, kWindow);
    showResults(page.item());
    while (model->results()->isLoading())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    settle();
    page.window().grabWindow();
    QStringListModel bareRows;
    ShownView barePage(engine, movara::benchmarks::kBareTableQml, {{"model", QVariant::fromValue(&bareRows)}}, kWindow);
    barePage.window().grabWindow();
    SearchPauseWatch pause(assessments::kResultsSearchDelayMs);
    // The search from the key stroke, pause included, as a check of the pause's end.
    std::vector<double> searchMs, typedMs, bareSearchMs;
    size_t found = 0;
    for (int run = 0; run < kRuns; ++run) {
        const QString typed = run % 2 ? QStringLiteral("anna") : QStringLiteral("mobility");
        DataConnectLazyListViewModel *results = model->results();
        pause.reset();
        QElapsedTimer typing;
        typing.start();
        results->searchChanged(typed);
        while (!pause.ended() || results->searchQuery() != typed || results->isLoading())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        settle();
        page.window().grabWindow();
        searchMs.push_back(pause.msSinceEnd());
        typedMs.push_back(double(typing.nsecsElapsed()) / 1e6);
        found += size_t(std::max(0, shownRows(page.item())));

        QElapsedTimer timer;
        timer.start();
        auto [rows, total] = bare.run("%" + typed.toStdString() + "%", true, pageSize);
        bareRows.setStringList(rows);
        barePage.window().grabWindow();
        bareSearchMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (size_t(rows.size()) != results->items().size()) {
            std::fprintf(stderr, "the bare search shows %d rows, the tab %zu\n", int(rows.size()), results->items().size());
            std::exit(1);
        }
        found += size_t(rows.size());
        (void)total;
    }

    std::printf("submissions: %d, runs: %d\n", kSubmissions, kRuns);
    std::printf("results tab opening (first %d rows drawn)      median %8.3f ms\n", pageSize, median(pageMs));
    std::printf("bound statements + bare ListView of those rows  median %8.3f ms\n", median(bareMs));
    std::printf("ratio (tab / bare): %.2f\n", median(pageMs) / median(bareMs));
    std::printf("results search (pause end to rows drawn)        median %8.3f ms\n", median(searchMs));
    std::printf("  (from the key stroke, the %d ms pause included   median %8.3f ms)\n", assessments::kResultsSearchDelayMs,
                median(typedMs));
    std::printf("bound search statements + bare rows drawn       median %8.3f ms\n", median(bareSearchMs));
    std::printf("ratio (search / bare): %.2f   (rows seen: %zu)\n", median(searchMs) / median(bareSearchMs), found);
}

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
    coaching::ClientsTabViewModel *lastTab = nullptr;
    for (int run = 0; run < kRuns; ++run) {
        tabMs.push_back(open(tabComponent, {}, [&]() -> QObject * {
            counters.push_back(std::make_unique<coaching::RefreshCounter>());
            lastTab = new coaching::ClientsTabViewModel(services, {}, *counters.back(), &application);
            return lastTab;
        }, "tab"));
        bareMs.push_back(open(bareComponent, {}, [&]() -> QObject * { return &bareModel; }, "model"));
    }
    BareSearch bare(organisation.fileName);
    if (const auto [kept, counted] = bare.clients(); kept != counted || lastTab->list()->totalCount() != kept) {
        std::fprintf(stderr, "the tab counts %lld clients, the kept number is %lld, the rows hold %lld\n",
                     static_cast<long long>(lastTab->list()->totalCount()), static_cast<long long>(kept),
                     static_cast<long long>(counted));
        std::exit(1);
    }

    // The search: the tab's own list configuration from a typed text to replaced rows, without the pause that
    // waits for the typing to stop.
    LazyListConfiguration configuration = coaching::memberListConfiguration(services.clients, services.signedInUid);
    configuration.columns = coaching::memberColumns(QStringLiteral("Sign Up"));
    configuration.searchDebounceMs = 0;
    DataConnectLazyListViewModel list(std::move(configuration), feedback);
    settle();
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
    benchmarkAssessmentResults(engine, organisation.fileName, feedback);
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
