// The content list filters its whole catalogue again on every key stroke: the cost of one filtering of
// 10,000 routines and programs, for the default order, the name order and a search, against a 16 ms frame.
#include "components/pages/content-page/content-filter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace movara;

std::vector<ContentItem> benchmarkCatalogue(int count)
{
    std::vector<ContentItem> items;
    items.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const std::string id = std::to_string(i);
        // Every third item is public, every seventh the viewer's own; the rest are others' private ones.
        const Json json = {{"id", id},
                           {"name", "Workout " + std::to_string((i * 7919) % count) + (i % 2 ? " Push" : " Legs")},
                           {"creatorUid", i % 7 == 0 ? "me" : "coach"},
                           {"availability", i % 3 == 0 ? "public" : "private"},
                           {"createdAt", int64_t(i) * 1000}};
        if (i % 5 == 0)
            items.push_back(ContentItem::of(std::make_shared<const Program>(Program::fromJson(json))));
        else
            items.push_back(ContentItem::of(std::make_shared<const Routine>(Routine::fromJson(json))));
    }
    return items;
}

void filterKeyStroke(benchmark::State &state, std::string sortBy, QString query)
{
    const std::vector<ContentItem> items = benchmarkCatalogue(10'000);
    FilterOptions filter;
    filter.sortBy = std::move(sortBy);
    const ContentViewer viewer{"me", {"1", "2", "3"}};
    for (auto _ : state)
        benchmark::DoNotOptimize(filterContent(items, filter, query, viewer));
    state.SetItemsProcessed(state.iterations() * int64_t(items.size()));
}

BENCHMARK_CAPTURE(filterKeyStroke, latest_no_search, std::string("latest"), QString())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(filterKeyStroke, az_no_search, std::string("az"), QString())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(filterKeyStroke, latest_search, std::string("latest"), QString("PUSH"))->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
