// A coach's template run by 1,000 clients, through the access layer and the relational store in the same
// process:
//  - opening: the template's clients list made, its schedules read and its first rows drawn, in the software
//    renderer, beside the same rows read by the SQLite statement into a QStringListModel and drawn by a bare
//    ListView with the same texts (client name, title, current phase's title and percent) in the same run;
//  - the query: "ListSchedulesByTemplate" through the access layer to schedule records, beside its SQLite
//    statement prepared once and stepped directly, every column read as text.
// Each figure is a median over many runs; the ratios are the cost of everything around the bare work.
//   build-release/bin/template_clients_benchmark      (a Release build gives the meaningful numbers)

#include "api/dataconnect/_base.h"
#include "api/dataconnect/schedules-db-dataconnect.h"
#include "backend/dataconnect/relational-store.h"
#include "components/pages/manage-schedule-page/active-schedules-for-template.list-model.h"
#include "generated/dataconnect/default.h"
#include "models/services/model-services.h"

#include "bare-table.h"
#include "first-frame.h"
#include "in-process-relational.h"
#include "quick-benchmark.h"

#include <sqlite3.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringListModel>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

using namespace movara;
namespace relational = movara::backend::dataconnect;

using movara::benchmarks::BenchOrganization;
using movara::benchmarks::InProcessTransport;
using movara::benchmarks::median;

namespace {

constexpr int kClients = 1'000;
constexpr int kRuns = 20;
constexpr QSize kWindow{500, 800};

/// The template and its 1,000 running copies, one per client of the organisation.
struct Organisation {
    QTemporaryDir dir;
    std::string fileName = dir.filePath("relational.sqlite").toStdString();

    Organisation()
    {
        relational::RelationalStore create(fileName);
        backend::SqliteDatabase db(fileName);
        db.execute(R"sql(
            INSERT INTO "schedules" ("id", "title", "organizationId", "creatorUid", "isTemplate", "createdAt", "updatedAt")
                VALUES ('tpl', 'Strength Template', 'org1', 'bench', 1, '2024-05-01T08:00:00.000Z', '2024-05-01T08:00:00.000Z');
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000)
            INSERT INTO "schedules" ("id", "title", "uid", "organizationId", "creatorUid", "isStarted", "isTemplate",
                                     "templateId", "createdAt", "updatedAt", "phases")
            SELECT 'copy' || i, 'Strength Foundations', 'u' || i, 'org1', 'bench', 1, 0, 'tpl',
                   strftime('%Y-%m-%dT%H:%M:%fZ', 1714550400 + i, 'unixepoch'),
                   strftime('%Y-%m-%dT%H:%M:%fZ', 1714550400 + i, 'unixepoch'),
                   '[{"id":"a","title":"Base","schedule":[{"routineId":"r1"},{},{"routineId":"r2"}]}]' FROM n;
        )sql");
    }
};

/// Makes the view in a window and draws its first full frame once `ready` holds; milliseconds until then.
double open(QQmlComponent &component, const QString &property, const std::function<QObject *()> &makeModel,
            const std::function<bool(QObject *)> &ready, const char *listName)
{
    QQuickWindow window;
    window.resize(kWindow);
    window.show();
    window.grabWindow();
    QElapsedTimer timer;
    timer.start();
    QObject *model = makeModel();
    std::unique_ptr<QObject> object(component.createWithInitialProperties({{property, QVariant::fromValue(model)}}));
    auto *item = qobject_cast<QQuickItem *>(object.get());
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::exit(1);
    }
    item->setParentItem(window.contentItem());
    item->setSize(kWindow);
    while (!ready(model))
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    window.grabWindow();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    auto *list = item->findChild<QQuickItem *>(listName);
    if (!list || list->property("count").toInt() != kClients) {
        std::fprintf(stderr, "the list holds %d rows\n", list ? list->property("count").toInt() : -1);
        std::exit(1);
    }
    return ms;
}

/// The query's statement, prepared once and stepped with the values bound.
class BareQuery {
public:
    explicit BareQuery(const std::string &fileName)
    {
        sqlite3_open_v2(fileName.c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_prepare_v2(m_db, R"sql(SELECT * FROM "schedules" s WHERE s."organizationId" = ?1 AND s."templateId" = ?2
            ORDER BY s."createdAt" DESC, s."id")sql", -1, &m_statement, nullptr);
        for (int c = 0; c < sqlite3_column_count(m_statement); ++c)
            m_columns.emplace(sqlite3_column_name(m_statement, c), c);
    }
    ~BareQuery()
    {
        sqlite3_finalize(m_statement);
        sqlite3_close(m_db);
    }
    /// Every column of every row read as text; `row` sees each row's texts by column.
    size_t run(const std::function<void(const std::vector<std::string> &texts)> &row = {})
    {
        sqlite3_reset(m_statement);
        sqlite3_bind_text(m_statement, 1, "org1", -1, SQLITE_STATIC);
        sqlite3_bind_text(m_statement, 2, "tpl", -1, SQLITE_STATIC);
        size_t rows = 0;
        const int columns = sqlite3_column_count(m_statement);
        std::vector<std::string> texts(static_cast<size_t>(columns));
        while (sqlite3_step(m_statement) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < columns; ++c) {
                const unsigned char *text = sqlite3_column_text(m_statement, c);
                texts[static_cast<size_t>(c)].assign(text ? reinterpret_cast<const char *>(text) : "");
            }
            if (row)
                row(texts);
        }
        return rows;
    }
    size_t column(const char *name) const { return static_cast<size_t>(m_columns.at(name)); }

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_statement = nullptr;
    std::map<std::string, int> m_columns;
};

/// The rows the clients list shows, read straight from the statement: the client's name, the title, and the
/// current phase's title and share of done workout days, tab-separated.
QStringList bareRows(BareQuery &query)
{
    const size_t uid = query.column("uid"), title = query.column("title"), phases = query.column("phases"),
                 phaseIndex = query.column("currentPhaseIndex");
    QStringList rows;
    query.run([&](const std::vector<std::string> &texts) {
        const QJsonArray list = QJsonDocument::fromJson(QByteArray::fromStdString(texts[phases])).array();
        const QJsonObject phase = list.at(texts[phaseIndex].empty() ? 0 : std::stoi(texts[phaseIndex])).toObject();
        int planned = 0, done = 0;
        for (const QJsonValue &day : phase.value("schedule").toArray()) {
            planned += day.toObject().contains("routineId") ? 1 : 0;
            done += day.toObject().contains("workoutId") ? 1 : 0;
        }
        rows.append(QStringList{"Client " + QString::fromStdString(texts[uid]), QString::fromStdString(texts[title]),
                                phase.value("title").toString(),
                                QString::number(planned == 0 ? 0 : 100 * done / planned) + QLatin1Char('%')}
                        .join(QLatin1Char('\t')));
    });
    return rows;
}

} // namespace

int main(int argc, char **argv)
{
    movara::benchmarks::QuickBenchmark quick(argc, argv);
    QQmlEngine &engine = quick.engine;

    Organisation organisation;
    InProcessTransport transport(organisation.fileName);
    dataconnect::DataConnect::setTransport(&transport);
    BenchOrganization selected;
    ModelServices installed = modelServices();
    installed.organization = &selected;
    const ModelServicesScope scope(installed);

    ActiveSchedulesForTemplateListModel::Services services;
    services.fetchSchedulesByTemplate = &dataconnect::fetchSchedulesByTemplateDataConnect;
    // The users are cached by then: the list names its rows from the cache.
    services.getUser = [](const std::string &uid) {
        User user;
        user.username = "Client " + uid;
        return QtFuture::makeReadyFuture(std::optional(user));
    };

    BareQuery bare(organisation.fileName);
    QStringListModel bareModel;

    QQmlComponent listComponent(&engine);
    listComponent.setData("import Movara.ManageSchedulePage\nActiveSchedulesForTemplateListComponent { maximumListHeight: 700 }\n",
                          QUrl("list.qml"));
    QQmlComponent bareComponent(&engine);
    bareComponent.setData(movara::benchmarks::kBareTableQml, QUrl("bare.qml"));

    std::vector<std::unique_ptr<ActiveSchedulesForTemplateListModel>> lists;
    std::vector<double> listMs, bareMs;
    for (int run = 0; run < kRuns; ++run) {
        listMs.push_back(open(listComponent, "model", [&]() -> QObject * {
            lists.push_back(std::make_unique<ActiveSchedulesForTemplateListModel>("tpl", services));
            return lists.back().get();
        }, [](QObject *model) { return !static_cast<ActiveSchedulesForTemplateListModel *>(model)->isLoading(); },
                              "templateClientRows"));
        bareMs.push_back(open(bareComponent, "model", [&]() -> QObject * {
            bareModel.setStringList(bareRows(bare));
            return &bareModel;
        },
                              [](QObject *) { return true; }, "listRows"));
    }

    std::vector<double> queryMs, sqlMs;
    size_t found = 0;
    for (int run = 0; run < kRuns * 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        found += dataconnect::fetchSchedulesByTemplateDataConnect("tpl").result().size();
        queryMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.start();
        found += bare.run();
        sqlMs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    dataconnect::DataConnect::setTransport(nullptr);

    std::printf("client schedules: %d, runs: %d\n", kClients, kRuns);
    std::printf("template clients list opening (rows read, drawn)  median %8.3f ms\n", median(listMs));
    std::printf("its statement's rows in a bare ListView           median %8.3f ms\n", median(bareMs));
    std::printf("ratio (list / bare): %.2f\n", median(listMs) / median(bareMs));
    std::printf("ListSchedulesByTemplate to schedule records       median %8.3f ms\n", median(queryMs));
    std::printf("its SQLite statement alone                        median %8.3f ms\n", median(sqlMs));
    std::printf("ratio (query / statement): %.2f   (rows seen: %zu)\n", median(queryMs) / median(sqlMs), found);
    return 0;
}
