// The prescription selector's search dialog filters the organisation's prescriptions again on every key
// stroke: one key stroke through its list model over 2,000 prescriptions while a search is typed and cleared,
// beside the same selection hand-written over a plain vector of lower-cased names prepared once, in the same
// run. Each figure comes with "direct_ms" (the hand-written time) and "ratio" (ours / hand-written).
//
// Run build/bin/prescription_search_benchmark (a Release build gives the meaningful numbers).
#include "side-by-side.h"

#include "components/pages/edit-prescription-page/prescription-search.list-model.h"

#include "gui-benchmarks-main.h"

#include <benchmark/benchmark.h>


#include <string>
#include <vector>

namespace {

using namespace movara;

constexpr int kPrescriptions = 2'000;

std::string searchBenchmarkName(int i)
{
    static const char *kinds[] = {"Push Day", "Leg Strength", "Hypertrophy", "EMOM Burner", "Deload"};
    return std::string(kinds[i % 5]) + " " + std::to_string((i * 7919) % kPrescriptions);
}

void PrescriptionSearchKeyStroke(benchmark::State &state)
{
    std::vector<ExerciseBehavior> prescriptions(kPrescriptions);
    std::vector<QString> lowerNames;
    for (int i = 0; i < kPrescriptions; ++i) {
        prescriptions[size_t(i)].id = std::to_string(i);
        prescriptions[size_t(i)].name = searchBenchmarkName(i);
        lowerNames.push_back(QString::fromStdString(searchBenchmarkName(i)).toLower());
    }
    PrescriptionSearchModel model;
    model.setPrescriptions(prescriptions);
    const std::vector<QString> strokes{"P", "Pu", "Pus", "Push", "Push ", "Push 1", "Push", "", "l", "le", "leg", ""};
    size_t ours = 0, direct = 0;
    bench::sideBySide(
        state, "direct_ms", 1e3,
        [&] {
            model.setQuery(strokes[ours++ % strokes.size()]);
            return size_t(model.rowCount());
        },
        [&] {
            const QString query = strokes[direct++ % strokes.size()].toLower();
            std::vector<size_t> kept;
            for (size_t i = 0; i < lowerNames.size(); ++i)
                if (query.isEmpty() || lowerNames[i].contains(query))
                    kept.push_back(i);
            return kept.size();
        },
        "the two sides keep different prescriptions");
}
BENCHMARK(PrescriptionSearchKeyStroke)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return movara::bench::runGuiBenchmarks(argc, argv);
}
