// Opens the page of every logged exercise for 1,000 presets (the page, its summary, its time-frame choice and
// the rows in view) and renders its first frame in the software renderer, beside a bare ListView of the
// same 1,000 rows (the same row view over the same list model) in the same run. Reports the medians of 15
// openings each and their ratio.
//
//   build-release/bin/logged_exercises_page_benchmark      (a Release build gives the meaningful numbers)
#include "components/pages/statistics-page/all-logged-exercises.view-model.h"
#include "first-frame.h"
#include "qml-registration.h"
#include "support/statistics-fixture.h"
#include "quick-benchmark.h"

#include <QGuiApplication>
#include <QQmlEngine>

#include <cstdio>
#include <vector>

using namespace movara;
using namespace movara::test_support;
using movara::benchmarks::median;
using movara::benchmarks::openToFirstFrame;

namespace {

constexpr int kPresets = 1000;
constexpr int kOpenings = 15;

} // namespace

int main(int argc, char **argv)
{
    movara::benchmarks::QuickBenchmark quick(argc, argv);
    QQmlEngine &engine = quick.engine;

    StatisticsStateFixture fixture;
    for (int i = 0; i < kPresets; ++i) {
        const std::string id = "p" + std::to_string(i);
        fixture.presets.cached[id] = StatisticsStateFixture::preset(id, {"Chest"});
        fixture.addWorkout("w" + std::to_string(i), kStatisticsNow - int64_t(i) * 60'000,
                           {statisticsEntry("e" + std::to_string(i), id, 1 + i % 5)});
    }
    std::shared_ptr<statistics::ExerciseEntriesState> state = fixture.makeState();
    state->init();
    drainEvents();
    statistics::AllLoggedExercisesViewModel page(state, &fixture.presets, {});

    std::vector<double> ours, direct;
    for (int i = 0; i < kOpenings; ++i) {
        ours.push_back(openToFirstFrame(engine, "import Movara.StatisticsPage\nAllLoggedExercisesListItem {}\n", &page));
        direct.push_back(openToFirstFrame(engine, R"(
            import QtQuick
            import Movara.StatisticsPage
            Item {
                id: root
                required property var model
                ListView {
                    id: list
                    anchors.fill: parent
                    model: root.model.rows
                    spacing: 8
                    delegate: PresetStatisticsListItem { width: list.width; rows: root.model.rows }
                }
            })",
                              &page));
    }
    std::printf("rows %d\n", page.rows()->count());
    std::printf("All Logged Exercises page   median %7.3f ms\n", median(ours));
    std::printf("bare ListView               median %7.3f ms\n", median(direct));
    std::printf("ratio (page / bare, median opening): %.2f\n", median(ours) / median(direct));
    return 0;
}
