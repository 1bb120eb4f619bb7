// The content list filters its whole catalogue again on every key stroke: the cost of one filtering of
// 10,000 routines and programs (the default order, the name order, a search) and of one key stroke through
// the list model while a search is typed and cleared, each beside the same selection hand-written with the
// standard library and QString over arrays prepared once, in the same run. Each figure comes with "direct_ms"
// (the hand-written time) and "ratio" (ours / hand-written); a frame is 16 ms.
//
// Run build/bin/content_filter_benchmark (a Release build gives the meaningful numbers).
#include "side-by-side.h"

#include "components/pages/content-page/content-filter.h"
#include "components/pages/content-page/content-list.list-model.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace movara;

constexpr int kItems = 10'000;
const ContentViewer kViewer{"me", {"1", "2", "3"}};

Json benchmarkItemJson(int i)
{
    // Every third item is public, every seventh the viewer's own; the rest are others' private ones.
    return {{"id", std::to_string(i)},
            {"name", "Workout " + std::to_string((i * 7919) % kItems) + (i % 2 ? " Push" : " Legs")},
            {"creatorUid", i % 7 == 0 ? "me" : "coach"},
            {"availability", i % 3 == 0 ? "public" : "private"},
            {"createdAt", int64_t(i) * 1000}};
}

const std::vector<ContentItem> &benchmarkCatalogue()
{
    static const std::vector<ContentItem> items = [] {
        std::vector<ContentItem> made;
        made.reserve(kItems);
        for (int i = 0; i < kItems; ++i) {
            if (i % 5 == 0)
                made.push_back(ContentItem::of(std::make_shared<const Program>(Program::fromJson(benchmarkItemJson(i)))));
            else
                made.push_back(ContentItem::of(std::make_shared<const Routine>(Routine::fromJson(benchmarkItemJson(i)))));
        }
        return made;
    }();
    return items;
}

/// The hand-written side: the fields the selection reads, in plain arrays, and both orders sorted once.
struct DirectCatalogue {
    std::vector<QString> lowerNames;
    std::vector<int64_t> times;
    std::vector<std::string> creators;
    std::vector<bool> publicItems;
    std::vector<bool> routines;
    std::vector<std::string> ids;
    std::vector<uint32_t> byName;
    std::vector<uint32_t> byTime;

    DirectCatalogue()
    {
        std::vector<std::string> names;
        for (int i = 0; i < kItems; ++i) {
            const Json json = benchmarkItemJson(i);
            names.push_back(json["name"].get<std::string>());
            lowerNames.push_back(QString::fromStdString(names.back()).toLower());
            times.push_back(json["createdAt"].get<int64_t>());
            creators.push_back(json["creatorUid"].get<std::string>());
            publicItems.push_back(json["availability"] == "public");
            routines.push_back(i % 5 != 0);
            ids.push_back(json["id"].get<std::string>());
            byName.push_back(uint32_t(i));
        }
        byTime = byName;
        std::stable_sort(byName.begin(), byName.end(), [&names](uint32_t a, uint32_t b) { return names[a] < names[b]; });
        std::stable_sort(byTime.begin(), byTime.end(), [this](uint32_t a, uint32_t b) { return times[a] > times[b]; });
    }

    std::vector<uint32_t> select(bool byNameOrder, const QString &query) const
    {
        const QString lower = query.toLower();
        const auto &order = byNameOrder ? byName : byTime;
        std::vector<uint32_t> kept;
        for (const uint32_t i : order) {
            const bool favorite = routines[i] && std::find(kViewer.favoriteRoutineIds.begin(),
                                                           kViewer.favoriteRoutineIds.end(), ids[i]) !=
                                                     kViewer.favoriteRoutineIds.end();
            if ((publicItems[i] || creators[i] == *kViewer.uid || favorite) && lowerNames[i].contains(lower))
                kept.push_back(i);
        }
        return kept;
    }
};

/// Times our work as the benchmark's figure and the hand-written work beside it ("direct_ms"), and checks that
/// both keep as many items.
template <typename Ours, typename Direct>
void sideBySide(benchmark::State &state, Ours &&ours, Direct &&direct)
{
    bench::sideBySide(state, "direct_ms", 1e3, ours, direct, "the two sides keep different items");
}

void filterKeyStroke(benchmark::State &state, std::string sortBy, QString query)
{
    static const ContentCatalog catalog(benchmarkCatalogue());
    static const DirectCatalogue direct;
    FilterOptions filter;
    filter.sortBy = sortBy;
    sideBySide(
        state, [&] { return catalog.filter(filter, query, kViewer).size(); },
        [&] { return direct.select(sortBy == "az", query).size(); });
}

BENCHMARK_CAPTURE(filterKeyStroke, latest_no_search, std::string("latest"), QString())->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(filterKeyStroke, az_no_search, std::string("az"), QString())->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(filterKeyStroke, latest_search, std::string("latest"), QString("PUSH"))->UseManualTime()->Unit(benchmark::kMillisecond);

/// Each iteration is the next key stroke of "Workout 12" typed and then erased again, through the list model
/// with its row changes, as the search field hands them over.
void ListModelKeyStroke(benchmark::State &state)
{
    static const DirectCatalogue direct;
    ContentListModel list({[] { return kViewer; }, nullptr, nullptr});
    list.setItems(benchmarkCatalogue());
    const QString typed = QStringLiteral("Workout 12");
    std::vector<QString> strokes;
    for (qsizetype i = 1; i <= typed.size(); ++i)
        strokes.push_back(typed.left(i));
    for (qsizetype i = typed.size() - 1; i >= 0; --i)
        strokes.push_back(typed.left(i));
    size_t stroke = 0;
    sideBySide(
        state,
        [&] {
            list.setSearchQuery(strokes[stroke % strokes.size()]);
            return size_t(list.rowCount());
        },
        [&] { return direct.select(false, strokes[stroke++ % strokes.size()]).size(); });
}
BENCHMARK(ListModelKeyStroke)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The list model is a QObject; its signals need no event loop, but Qt wants an application object.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
