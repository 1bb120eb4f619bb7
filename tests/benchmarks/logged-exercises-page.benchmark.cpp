// Two pages of the statistics over the same entries state, each opened to its first frame in the software
// renderer beside bare Qt Quick in the same run (medians of 15 openings each and their ratio):
//  - the page of every logged exercise for 1,000 presets (the page, its summary, its time-frame choice and
//    the rows in view), beside a bare ListView of the same 1,000 rows (the same row view over the same list
//    model);
//  - the recording library of 1,000 recorded sets (its view model building the cards, the page, its grid
//    and every card with its chips and caption), beside a bare GridView of the same cards drawn with
//    rectangles and texts and a placeholder in place of each thumbnail.
//
//   build-release/bin/logged_exercises_page_benchmark      (a Release build gives the meaningful numbers)
#include "components/pages/statistics-page/all-logged-exercises.view-model.h"
#include "components/pages/statistics-page/exercise-recording-library-page.view-model.h"
#include "first-frame.h"
#include "root/qml-registration.h"
#include "support/statistics-fixture.h"
#include "quick-benchmark.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QVariantList>
#include <QVariantMap>

#include <cstdio>
#include <vector>

using namespace movara;
using namespace movara::test_support;
using movara::benchmarks::median;
using movara::benchmarks::openToFirstFrame;

namespace {

constexpr int kPresets = 1000;
constexpr int kRecordedSets = 1000;
constexpr int kOpenings = 15;

/// The cards of the recording grid as plain Qt Quick draws them: a rounded cell, a grey placeholder where
/// the thumbnail goes, the chips as rounded rectangles with their texts, the caption's name and reps.
constexpr const char *kBareRecordingGrid = R"(
    import QtQuick
    Item {
        id: root
        required property var model
        readonly property int columns: 3
        readonly property real cell: (Math.min(width, 1400) - 16 - (columns - 1) * 8) / columns
        GridView {
            objectName: "bareRecordingGrid"
            anchors.fill: parent
            anchors.margins: 8
            cellWidth: root.cell + 8
            cellHeight: root.cell + 8
            model: root.model
            delegate: Rectangle {
                required property var modelData
                width: root.cell
                height: root.cell
                radius: 12
                clip: true
                color: "#eeeeee"
                Rectangle { anchors.centerIn: parent; width: 40; height: 40; color: "#bdbdbd" }
                Column {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    Flow {
                        x: 8
                        width: parent.width - 16
                        spacing: 4
                        bottomPadding: 4
                        Repeater {
                            model: modelData.chips
                            delegate: Rectangle {
                                required property var modelData
                                radius: height / 2
                                width: chip.implicitWidth + 16
                                height: chip.implicitHeight + 8
                                color: "#80ffffff"
                                Text { id: chip; anchors.centerIn: parent; text: modelData.text; font.pixelSize: 12 }
                            }
                        }
                    }
                    Rectangle {
                        width: parent.width
                        height: 36
                        color: "#80121212"
                        Text { x: 8; anchors.verticalCenter: parent.verticalCenter; text: modelData.name; color: "white" }
                        Text {
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.reps
                            color: "white"
                        }
                    }
                }
            }
        }
    })";

/// 1,000 recorded entries of one set each, their uploaded videos without a thumbnail, the first two with
/// their reviews closed, answered as one page; the state has them before the library opens, as the
/// statistics tab's recordings strip loaded them.
std::shared_ptr<statistics::ExerciseEntriesState> recordedHistory(StatisticsStateFixture &fixture)
{
    auto services = fixture.services();
    auto served = std::make_shared<int>(0);
    services.fetchExerciseEntriesWithVideo = [served](const std::string &, const std::optional<DocumentSnapshot> &) {
        firestore::ExerciseEntriesQueryResult page;
        if ((*served)++ == 0) {
            static const char *const kNames[] = {"Pull-up", "Handstand Push-up", "Front Lever", "Pistol Squat"};
            for (int i = 0; i < kRecordedSets; ++i) {
                const std::string n = std::to_string(i);
                BaseExerciseWorkout entry = statisticsEntry("r" + n, "p" + std::to_string(i % 4), 1, 5 + i % 7);
                entry.name = kNames[i % 4];
                entry.entryId = "r" + n;
                entry.createdBy = "me";
                entry.sets[0].id = "s" + n;
                entry.sets[0].attachment = FileAttachment::fromUploadedFile("set.mp4", "video", "https://files.example/" + n + ".mp4", "f" + n);
                entry.sets[0].submissionClosed = i < 2;
                page.entries.push_back(entry);
            }
            page.lastDocument = DocumentSnapshot{};
        }
        return QtFuture::makeReadyFuture(page);
    };
    auto state = std::make_shared<statistics::ExerciseEntriesState>(services);
    (void)state->fetchExerciseEntriesWithVideos();
    drainEvents();
    return state;
}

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

    StatisticsStateFixture recordings;
    const std::shared_ptr<statistics::ExerciseEntriesState> recorded = recordedHistory(recordings);
    statistics::ExerciseRecordingGridViewModel::Services grid;
    grid.signedInUid = [] { return std::optional<std::string>("me"); };
    grid.isCoachingPlatform = true;
    grid.fileExists = [](const FileAttachment::LocalFile &) { return true; };
    // The cards as the library's grid builds them, for the bare grid.
    const statistics::ExerciseRecordingGridViewModel sample(recorded, false, grid);
    const QVariantList cards = sample.cards();
    std::vector<double> library, bareGrid;
    for (int i = 0; i < kOpenings; ++i) {
        // The library's view model is made inside the timed opening, as the recordings strip pushes it.
        QElapsedTimer timer;
        timer.start();
        statistics::ExerciseRecordingLibraryPageViewModel page(recorded, grid, [] { return true; });
        library.push_back(double(timer.nsecsElapsed()) / 1e6 +
                          openToFirstFrame(engine, "import Movara.StatisticsPage\nExerciseRecordingLibraryPage {}\n", &page));
        if (page.grid()->cards().size() != kRecordedSets) {
            std::fprintf(stderr, "the library holds %d cards\n", int(page.grid()->cards().size()));
            return 1;
        }
        bareGrid.push_back(openToFirstFrame(engine, kBareRecordingGrid, QVariantMap{{"model", cards}}));
    }
    std::printf("recorded sets %d\n", int(cards.size()));
    std::printf("recording library           median %7.3f ms\n", median(library));
    std::printf("bare GridView               median %7.3f ms\n", median(bareGrid));
    std::printf("ratio (library / bare, median opening): %.2f\n", median(library) / median(bareGrid));
    return 0;
}
