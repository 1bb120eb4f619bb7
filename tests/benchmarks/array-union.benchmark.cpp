// Array union and removal of 100,000 elements on one stored document, each beside the same read, merge and
// write done directly with SQLite and the JSON library, so that the ratio shows what the store adds.
// Run build/bin/array_union_benchmark (a Release build gives the meaningful numbers).

#include "backend/documents/document-store.h"
#include "backend/documents/field-values.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include <unordered_set>

using namespace movara::backend;

namespace {

constexpr int kStored = 50'000;
constexpr int kElements = 100'000;
// The elements overlap the stored list by a quarter of their number, so a union adds 75,000 and a
// removal leaves 25,000.
constexpr int kFirstElement = kStored / 2;
const std::string kUid = "bench";
const std::string kPath = "Users/bench/Lists/l";

Json numbers(int from, int count)
{
    Json list = Json::array();
    for (int i = from; i < from + count; ++i)
        list.push_back(i);
    return list;
}

Json operation(const char *name)
{
    return Json{{fieldValues::kOperationKey, name}, {"elements", numbers(kFirstElement, kElements)}};
}

void throughTheStore(benchmark::State &state, const char *name)
{
    QTemporaryDir dir;
    DocumentStore store(dir.filePath("documents.sqlite").toStdString());
    const Json stored{{"list", numbers(0, kStored)}};
    const Json fields{{"list", operation(name)}};
    for (auto _ : state) {
        state.PauseTiming();
        store.set(kUid, kPath, stored);
        state.ResumeTiming();
        store.update(kUid, kPath, fields);
    }
    state.counters["elements"] = kElements;
}

/// The same document read, merged with a hash set and written back, straight on SQLite.
void directly(benchmark::State &state, bool unite)
{
    QTemporaryDir dir;
    sqlite3 *db = nullptr;
    sqlite3_open(dir.filePath("direct.sqlite").toUtf8().constData(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; CREATE TABLE d (path TEXT PRIMARY KEY, data TEXT)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt *read = nullptr;
    sqlite3_stmt *write = nullptr;
    sqlite3_prepare_v2(db, "SELECT data FROM d WHERE path = ?", -1, &read, nullptr);
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO d (path, data) VALUES (?, ?)", -1, &write, nullptr);
    const auto store = [&](const std::string &text) {
        sqlite3_reset(write);
        sqlite3_bind_text(write, 1, kPath.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(write, 2, text.c_str(), int(text.size()), SQLITE_TRANSIENT);
        sqlite3_step(write);
    };
    const std::string stored = Json{{"list", numbers(0, kStored)}}.dump();
    const Json elements = numbers(kFirstElement, kElements);
    for (auto _ : state) {
        state.PauseTiming();
        store(stored);
        state.ResumeTiming();
        sqlite3_reset(read);
        sqlite3_bind_text(read, 1, kPath.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(read);
        Json data = Json::parse(reinterpret_cast<const char *>(sqlite3_column_text(read, 0)));
        Json &list = data["list"];
        std::unordered_set<int64_t> seen;
        if (unite) {
            for (const Json &element : list)
                seen.insert(element.get<int64_t>());
            for (const Json &element : elements)
                if (seen.insert(element.get<int64_t>()).second)
                    list.push_back(element);
        } else {
            for (const Json &element : elements)
                seen.insert(element.get<int64_t>());
            Json kept = Json::array();
            for (const Json &element : list)
                if (!seen.contains(element.get<int64_t>()))
                    kept.push_back(element);
            list = std::move(kept);
        }
        store(data.dump());
    }
    sqlite3_finalize(read);
    sqlite3_finalize(write);
    sqlite3_close(db);
    state.counters["elements"] = kElements;
}

void ArrayUnionThroughTheStore(benchmark::State &state)
{
    throughTheStore(state, "arrayUnion");
}
BENCHMARK(ArrayUnionThroughTheStore)->Unit(benchmark::kMillisecond);

void ArrayUnionDirectly(benchmark::State &state)
{
    directly(state, true);
}
BENCHMARK(ArrayUnionDirectly)->Unit(benchmark::kMillisecond);

void ArrayRemoveThroughTheStore(benchmark::State &state)
{
    throughTheStore(state, "arrayRemove");
}
BENCHMARK(ArrayRemoveThroughTheStore)->Unit(benchmark::kMillisecond);

void ArrayRemoveDirectly(benchmark::State &state)
{
    directly(state, false);
}
BENCHMARK(ArrayRemoveDirectly)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
