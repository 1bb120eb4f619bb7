// Timings of the document store on 100,000 documents, so that later changes can see regressions:
// loading them, a filtered, ordered, paged query, a count, and a listener update.
// Run build/bin/document_store_benchmark (a Release build gives the meaningful numbers).

#include "backend/documents/document-store.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>

using namespace movara::backend;

namespace {

constexpr int kDocuments = 100'000;
constexpr int kBatch = 1'000;
const std::string kUid = "bench";
const std::string kCollection = "Users/bench/Entries";

std::string entryPath(int i)
{
    char id[16];
    std::snprintf(id, sizeof id, "e%06d", i);
    return kCollection + "/" + id;
}

Json entry(int i)
{
    return Json{{"n", i}, {"group", i % 10}, {"name", "entry " + std::to_string(i)}, {"tags", {"t" + std::to_string(i % 7)}},
                {"weights", {{"left", i % 50}, {"right", i % 40}}}};
}

/// One store with every document loaded, shared by the query and listener benchmarks.
struct LoadedStore {
    QTemporaryDir dir;
    std::unique_ptr<DocumentStore> store;

    static LoadedStore &get()
    {
        static LoadedStore loaded;
        return loaded;
    }

    LoadedStore()
    {
        store = std::make_unique<DocumentStore>(dir.filePath("documents.sqlite").toStdString());
        load(*store);
    }

    static void load(DocumentStore &store)
    {
        for (int start = 0; start < kDocuments; start += kBatch) {
            std::vector<DocumentWrite> writes;
            for (int i = start; i < start + kBatch; ++i)
                writes.push_back({DocumentWrite::Kind::set, entryPath(i), entry(i)});
            store.commit(kUid, writes);
        }
    }
};

DocumentQuery pageQuery()
{
    return DocumentQuery{.collection = kCollection,
                         .filters = {{"group", "==", 3}, {"weights.left", ">=", 10}},
                         .orderBy = {{"n", true}},
                         .limit = 20,
                         .start = QueryCursor{{50'000}}};
}

void LoadDocuments(benchmark::State &state)
{
    for (auto _ : state) {
        QTemporaryDir dir;
        DocumentStore store(dir.filePath("documents.sqlite").toStdString());
        LoadedStore::load(store);
    }
    state.counters["documents"] = kDocuments;
}
BENCHMARK(LoadDocuments)->Iterations(1)->Unit(benchmark::kMillisecond);

void FilteredOrderedPagedQuery(benchmark::State &state)
{
    DocumentStore &store = *LoadedStore::get().store;
    const DocumentQuery query = pageQuery();
    for (auto _ : state) {
        const auto page = store.query(kUid, query);
        if (page.size() != 20)
            state.SkipWithError("the page is not full");
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(FilteredOrderedPagedQuery)->Unit(benchmark::kMillisecond);

void CountQuery(benchmark::State &state)
{
    DocumentStore &store = *LoadedStore::get().store;
    DocumentQuery query = pageQuery();
    query.limit.reset();
    query.start.reset();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.count(kUid, query));
}
BENCHMARK(CountQuery)->Unit(benchmark::kMillisecond);

/// From the commit of a change to a document on a listened page until the listener has the new page.
void ListenerUpdate(benchmark::State &state)
{
    DocumentStore &store = *LoadedStore::get().store;
    int deliveries = 0;
    const auto id = store.listenQuery(kUid, pageQuery(), [&](const auto &) { ++deliveries; }, {});
    int value = 0;
    for (auto _ : state) {
        const int before = deliveries;
        store.update(kUid, entryPath(49'993), {{"name", "changed " + std::to_string(++value)}});
        if (deliveries != before + 1)
            state.SkipWithError("the listener was not updated");
    }
    store.removeListener(id);
}
BENCHMARK(ListenerUpdate)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
