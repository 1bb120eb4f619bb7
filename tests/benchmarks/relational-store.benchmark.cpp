// A 20-row preset search over 100,000 presets through the relational executor, beside the same SQL run
// directly on SQLite with the same values bound, so that the executor's own share (checking variables,
// binding, turning rows into JSON) shows as a ratio of the two.
// Run build/bin/relational_store_benchmark (a Release build gives the meaningful numbers).

#include "backend/dataconnect/relational-store.h"
#include "backend/dataconnect/sql-parts.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include <algorithm>
#include <memory>

using namespace movara::backend;
using namespace movara::backend::dataconnect;

namespace {

constexpr int kPresets = 100'000;
const RelationalCaller kCaller{"bench", "org1"};
const Json kSearch{{"organizationId", "org1"}, {"searchQuery", "%push%"}, {"searchKeyQuery", "%push%"},
                   {"limit", 20},          {"offset", 40},            {"orderByIsProgression", "ASC"},
                   {"orderByName", "ASC"}};

/// A database of presets written in one transaction: every fifth one a push-up variant, so that the search
/// has 20,000 matches to order before it takes its page.
struct LoadedDatabase {
    QTemporaryDir dir;
    std::string fileName = dir.filePath("relational.sqlite").toStdString();

    static LoadedDatabase &get()
    {
        static LoadedDatabase loaded;
        return loaded;
    }

    LoadedDatabase()
    {
        RelationalStore create(fileName);
        SqliteDatabase db(fileName);
        db.execute(R"sql(
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)
            INSERT INTO "presets" ("id", "name", "embeddingText", "searchKey", "createdBy", "organizationId",
                                   "isProgression", "equipment", "progressions", "createdAt", "updatedAt")
            SELECT 'p' || i, CASE i % 5 WHEN 0 THEN 'Push-Up ' ELSE 'Squat ' END || i, 'text', 
                   CASE i % 5 WHEN 0 THEN 'pushup' ELSE 'squat' END || i, 'bench', 'org1', i % 3 = 0,
                   '["bar"]', '[{"level": 1}]', '2024-05-01T08:00:00.000Z', '2024-05-01T08:00:00.000Z' FROM n;
        )sql");
    }
};

void SearchThroughExecutor(benchmark::State &state)
{
    RelationalStore store(LoadedDatabase::get().fileName);
    for (auto _ : state) {
        const Json page = store.execute(kCaller, "SearchPresetsPaginated", kSearch);
        if (page["presets"].size() != 20)
            state.SkipWithError("the page is not full");
        benchmark::DoNotOptimize(page);
    }
    state.counters["presets"] = kPresets;
}
BENCHMARK(SearchThroughExecutor)->Unit(benchmark::kMillisecond);

/// The executor's statement for the same request, its parameters bound by hand, its columns read as values.
void SameSqlOnSqlite(benchmark::State &state)
{
    const auto &catalog = operationCatalog();
    const OperationSpec &spec = *std::find_if(catalog.begin(), catalog.end(),
                                              [](const OperationSpec &s) { return s.name == "SearchPresetsPaginated"; });
    const std::string sql = operationDefinitions().at(spec.name).sql(spec);
    sqlite3 *db = nullptr;
    sqlite3_open_v2(LoadedDatabase::get().fileName.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &statement, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    const Parameters parameters(spec);
    const auto text = [&](const std::string &parameter, const std::string &value) {
        sqlite3_bind_text(statement, std::stoi(parameter.substr(1)), value.c_str(), -1, SQLITE_TRANSIENT);
    };
    text(Parameters::callerUid(), "bench");
    text(Parameters::callerOrganization(), "org1");
    text(parameters.variable("organizationId"), "org1");
    text(parameters.variable("searchQuery"), "%push%");
    text(parameters.variable("searchKeyQuery"), "%push%");
    sqlite3_bind_int64(statement, std::stoi(parameters.variable("limit").substr(1)), 20);
    sqlite3_bind_int64(statement, std::stoi(parameters.variable("offset").substr(1)), 40);
    text(parameters.variable("orderByIsProgression"), "ASC");
    text(parameters.variable("orderByName"), "ASC");
    for (auto _ : state) {
        int rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(statement); ++column)
                benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
            ++rows;
        }
        sqlite3_reset(statement);
        if (rows != 20)
            state.SkipWithError("the page is not full");
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
}
BENCHMARK(SameSqlOnSqlite)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
