// The document store beside the same work written by hand against raw SQLite with a fitting index, in the
// same run: a filtered, ordered 20-row page (an owner's workouts, newest first, after a cursor), its count,
// a listener update after one write, and a single-document write with full sync. Each figure comes with
// "sqlite" (the hand-written time) and "ratio" (store / hand-written).
//
// Both sides hand back parsed documents: the hand-written query parses the rows it reads with the same JSON
// parser, since a caller of either needs the documents, not their text.
//
// Run build/bin/document_store_benchmark (a Release build gives the meaningful numbers); the realistic seed's
// 10,600 and 15,000, then 10,000 and 100,000 documents by default, and 1,000,000 too with
// MOVARA_BENCH_MILLION=1 (it loads for a few minutes).

#include "backend/documents/document-store.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>

using namespace movara::backend;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBatch = 1'000;
constexpr int kOwners = 10;
constexpr int kPage = 20;
const std::string kUid = "owner0";
const std::string kCollection = "WorkoutThreads";

std::string threadId(int i)
{
    char id[16];
    std::snprintf(id, sizeof id, "w%07d", i);
    return id;
}

Json thread(int i)
{
    return Json{{"creatorUid", "owner" + std::to_string(i % kOwners)}, {"createdAt", int64_t(1'700'000'000'000) + i},
                {"name", "workout " + std::to_string(i)}, {"sets", i % 30}, {"tags", {"t" + std::to_string(i % 7)}}};
}

/// The hand-written side: one table with the owner and the time as columns, and the index that the page needs.
class RawThreads {
public:
    explicit RawThreads(const std::string &fileName) : m_db(fileName)
    {
        m_db.execute("CREATE TABLE IF NOT EXISTS threads (path TEXT PRIMARY KEY, owner TEXT NOT NULL, "
                     "created_at INTEGER NOT NULL, data TEXT NOT NULL);"
                     "CREATE INDEX IF NOT EXISTS threads_by_owner ON threads(owner, created_at)");
        m_page.emplace(m_db, "SELECT path, data FROM threads WHERE owner = ? AND created_at < ? "
                             "ORDER BY created_at DESC LIMIT ?");
        m_count.emplace(m_db, "SELECT COUNT(*) FROM threads WHERE owner = ?");
        m_get.emplace(m_db, "SELECT path, data FROM threads WHERE path = ?");
        m_put.emplace(m_db, "INSERT INTO threads (path, owner, created_at, data) VALUES (?, ?, ?, ?) "
                            "ON CONFLICT(path) DO UPDATE SET data = excluded.data");
    }

    void put(const std::string &path, const Json &data)
    {
        m_put->reset();
        m_put->bindAll({path, data["creatorUid"].get<std::string>(), data["createdAt"].get<int64_t>(), data.dump()}).run();
    }

    void write(const std::string &path, const Json &data)
    {
        SqliteTransaction transaction(m_db);
        put(path, data);
        transaction.commit();
    }

    void load(int documents)
    {
        for (int start = 0; start < documents; start += kBatch) {
            SqliteTransaction transaction(m_db);
            for (int i = start; i < std::min(documents, start + kBatch); ++i)
                put(kCollection + "/" + threadId(i), thread(i));
            transaction.commit();
        }
    }

    std::vector<std::pair<std::string, Json>> page(int64_t before)
    {
        m_page->reset();
        m_page->bindAll({kUid, before, int64_t(kPage)});
        std::vector<std::pair<std::string, Json>> rows;
        while (m_page->step())
            rows.emplace_back(m_page->text(0), Json::parse(m_page->text(1)));
        return rows;
    }

    int64_t count()
    {
        m_count->reset();
        m_count->bind(kUid).step();
        return m_count->integer(0);
    }

    Json get(const std::string &path)
    {
        m_get->reset();
        m_get->bind(path).step();
        return Json::parse(m_get->text(1));
    }

private:
    SqliteDatabase m_db;
    std::optional<SqliteStatement> m_page, m_count, m_get, m_put;
};

/// A store and its hand-written twin, loaded with the same threads, one pair per size.
struct Loaded {
    QTemporaryDir dir;
    std::unique_ptr<DocumentStore> store;
    std::unique_ptr<RawThreads> raw;
    int documents = 0;
    /// Edits made by ListenerUpdate, over all its runs: each must give the document a value it never had, since a
    /// write that changes nothing reaches no listener, and each run of the benchmark starts afresh.
    int edits = 0;

    static Loaded &get(int documents)
    {
        static std::map<int, std::unique_ptr<Loaded>> loaded;
        auto &slot = loaded[documents];
        if (!slot)
            slot = std::make_unique<Loaded>(documents);
        return *slot;
    }

    explicit Loaded(int count) : documents(count)
    {
        store = std::make_unique<DocumentStore>(dir.filePath("documents.sqlite").toStdString());
        raw = std::make_unique<RawThreads>(dir.filePath("raw.sqlite").toStdString());
        store->commitAsServer({{DocumentWrite::Kind::set, "Users/" + kUid, {{"name", "Owner"}}}});
        for (int start = 0; start < documents; start += kBatch) {
            std::vector<DocumentWrite> writes;
            for (int i = start; i < std::min(documents, start + kBatch); ++i)
                writes.push_back({DocumentWrite::Kind::set, kCollection + "/" + threadId(i), thread(i)});
            store->commitAsServer(writes);
        }
        raw->load(documents);
        // The first query makes the index it needs; that is a one-time cost, not the query's.
        store->query(kUid, pageQuery());
    }

    /// The page right after the middle of the owner's workouts, newest first.
    DocumentQuery pageQuery() const
    {
        return DocumentQuery{.collection = kCollection,
                             .filters = {{"creatorUid", "==", kUid}},
                             .orderBy = {{"createdAt", true}},
                             .limit = kPage,
                             .start = QueryCursor{{cursor()}}};
    }

    int64_t cursor() const { return int64_t(1'700'000'000'000) + documents / 2; }
};

double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

/// Times the store's work as the benchmark's figure and the hand-written work beside it, alternately.
template <typename Store, typename Raw>
void sideBySide(benchmark::State &state, Store &&storeWork, Raw &&rawWork)
{
    double storeTime = 0, rawTime = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        storeWork();
        const auto t1 = Clock::now();
        rawWork();
        const auto t2 = Clock::now();
        state.SetIterationTime(seconds(t1 - t0));
        storeTime += seconds(t1 - t0);
        rawTime += seconds(t2 - t1);
    }
    const double n = double(state.iterations());
    state.counters["sqlite_us"] = rawTime / n * 1e6;
    state.counters["ratio"] = storeTime / rawTime;
}

void PagedQuery(benchmark::State &state)
{
    Loaded &loaded = Loaded::get(int(state.range(0)));
    const DocumentQuery query = loaded.pageQuery();
    sideBySide(
        state,
        [&] {
            const auto page = loaded.store->query(kUid, query);
            if (page.size() != kPage)
                state.SkipWithError("the page is not full");
            benchmark::DoNotOptimize(page);
        },
        [&] {
            const auto page = loaded.raw->page(loaded.cursor());
            if (page.size() != kPage)
                state.SkipWithError("the hand-written page is not full");
            benchmark::DoNotOptimize(page);
        });
}

void CountQuery(benchmark::State &state)
{
    Loaded &loaded = Loaded::get(int(state.range(0)));
    DocumentQuery query = loaded.pageQuery();
    query.limit.reset();
    query.start.reset();
    const int64_t expected = loaded.documents / kOwners;
    sideBySide(
        state,
        [&] {
            if (loaded.store->count(kUid, query) != expected)
                state.SkipWithError("wrong count");
        },
        [&] {
            if (loaded.raw->count() != expected)
                state.SkipWithError("wrong hand-written count");
        });
}

/// From the end of the commit of a change to a document on a listened page until the listener has the new
/// page, beside one hand-written single-document read. A document listener on the changed document, added
/// first and so told first, marks the end of the commit.
void ListenerUpdate(benchmark::State &state)
{
    Loaded &loaded = Loaded::get(int(state.range(0)));
    DocumentStore &store = *loaded.store;
    DocumentQuery query = loaded.pageQuery();
    query.start.reset();
    const std::string changed = kCollection + "/" + threadId(loaded.documents - kOwners * 3);
    Clock::time_point committed, delivered;
    int deliveries = 0;
    const auto marker = store.listenDocument(kUid, changed, [&](const auto &) { committed = Clock::now(); }, {});
    const auto listener = store.listenQuery(kUid, query, [&](const auto &) {
        delivered = Clock::now();
        ++deliveries;
    }, {});
    double storeTime = 0, rawTime = 0;
    for (auto _ : state) {
        const int before = deliveries;
        store.update(kUid, changed, {{"name", "changed " + std::to_string(++loaded.edits)}});
        if (deliveries != before + 1)
            state.SkipWithError("the listener was not updated");
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(loaded.raw->get(changed));
        const auto t1 = Clock::now();
        state.SetIterationTime(seconds(delivered - committed));
        storeTime += seconds(delivered - committed);
        rawTime += seconds(t1 - t0);
    }
    store.removeListener(listener);
    store.removeListener(marker);
    state.counters["sqlite_us"] = rawTime / double(state.iterations()) * 1e6;
    state.counters["ratio"] = storeTime / rawTime;
}

/// One document of the owner's written again and synced to disk, through the store and by hand.
void SingleWrite(benchmark::State &state)
{
    Loaded &loaded = Loaded::get(int(state.range(0)));
    int i = 0;
    std::string path;
    Json data;
    sideBySide(
        state,
        [&] {
            const int n = (++i * kOwners) % loaded.documents;
            path = kCollection + "/" + threadId(n);
            data = thread(n);
            data["sets"] = i;
            loaded.store->set(kUid, path, data);
        },
        [&] { loaded.raw->write(path, data); });
}

void sizes(benchmark::internal::Benchmark *benchmark)
{
    // The realistic seed's largest collections: its workout threads (the athlete's 600 and the clients' 10,000)
    // and its 15,000 logged sets; then ten times that.
    benchmark->Arg(10'600)->Arg(15'000)->Arg(10'000)->Arg(100'000);
    if (const char *million = std::getenv("MOVARA_BENCH_MILLION"); million && *million == '1')
        benchmark->Arg(1'000'000);
    benchmark->UseManualTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK(PagedQuery)->Apply(sizes);
BENCHMARK(CountQuery)->Apply(sizes);
BENCHMARK(ListenerUpdate)->Apply(sizes);
BENCHMARK(SingleWrite)->Apply(sizes);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
