// Opens the note history of an exercise with 1,000 stored notes (the page and its app bar, the loading and
// ordering of the entries, and the rows in view) to its first frame showing the notes in the software
// renderer, beside a bare ListView of the same 1,000 rows (the same list model, a plain text delegate) in
// the same run. Reports the medians of 15 openings each and their ratio, and the page's opening over notes
// loaded beforehand (what the drawing of the page costs without the loading).
//
//   build-release/bin/exercise_note_history_benchmark      (a Release build gives the meaningful numbers)
#include "components/pages/workout-page/exercise-actions/exercise-note-history-page.view-model.h"
#include "first-frame.h"
#include "quick-benchmark.h"
#include "shown-view.h"

#include "qml/support/player-environment.h"
#include "support/event-loop.h"

#include <QElapsedTimer>

#include <cstdio>
#include <optional>
#include <vector>

using namespace movara;
using namespace movara::test_support;
using movara::benchmarks::median;
using movara::benchmarks::openToFirstFrame;
using movara::benchmarks::ShownView;

namespace {

constexpr int kNotes = 1000;
constexpr int kOpenings = 15;
constexpr int64_t kNowMs = 1'738'600'000'000;

std::vector<BaseExerciseWorkout> storedNotes()
{
    std::vector<BaseExerciseWorkout> entries;
    for (int i = 0; i < kNotes; ++i) {
        BaseExerciseWorkout entry;
        entry.id = "e" + std::to_string(i);
        entry.name = "Row";
        entry.exerciseNote = "Note " + std::to_string(i) + ": keep the elbows close and pause at the top.";
        entry.workoutThreadId = "thread-" + std::to_string(i);
        entry.workoutFinishedAt = kNowMs - int64_t(i) * 86'400'000;
        entries.push_back(std::move(entry));
    }
    return entries;
}

ExerciseNoteServices servicesOver(const std::vector<BaseExerciseWorkout> &entries)
{
    ExerciseNoteServices services;
    services.signedInUid = [] { return std::optional<std::string>("me"); };
    services.fetchExerciseEntriesForPresetId = [&entries](const std::string &, const std::string &) {
        return QtFuture::makeReadyFuture(entries);
    };
    services.nowMs = [] { return kNowMs; };
    return services;
}

/// Deletes what the opening before left to be deleted later (a list's delegates are) and runs what it left
/// posted, so that no opening is timed with the clearing up after another.
void settle()
{
    drainEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// Milliseconds from making the page to its first frame with the loaded notes.
double openPage(QQmlEngine &engine, BaseExercisePlayer &player, const ExerciseNoteServices &services)
{
    QElapsedTimer timer;
    timer.start();
    ExerciseNoteHistoryPageViewModel page(player, services);
    ShownView view(engine, "import Movara.WorkoutPage\nExerciseNoteHistoryPage {}\n",
                   {{"model", QVariant::fromValue(static_cast<QObject *>(&page))}}, {1280, 800});
    // The shown window draws by itself while the page loads: the opening ends with the first frame it put
    // on screen with the notes. Grabbing one more frame after that would also time a frame nobody waits for
    // (and the delegates the list makes ahead once it has drawn), which the bare list is not timed with.
    std::optional<qint64> firstFrameWithNotes;
    QObject::connect(&view.window(), &QQuickWindow::frameSwapped, &page, [&] {
        if (!firstFrameWithNotes && page.content() == QLatin1String("list"))
            firstFrameWithNotes = timer.nsecsElapsed();
    });
    // The page loads once it is shown.
    if (!waitUntil([&page] { return page.content() == QLatin1String("list"); })) {
        std::fprintf(stderr, "the note history never loaded\n");
        std::exit(1);
    }
    // A window that drew nothing with the notes while waiting draws them now.
    if (!firstFrameWithNotes) {
        view.window().grabWindow();
        firstFrameWithNotes = timer.nsecsElapsed();
    }
    return double(*firstFrameWithNotes) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    movara::benchmarks::QuickBenchmark quick(argc, argv);
    QQmlEngine &engine = quick.engine;

    VirtualPlayerEnvironment environment;
    std::unique_ptr<WorkoutPlayer> workout = environment.playOne(R"({"id": "row", "name": "Row", "sets": [{}]})");
    BaseExercisePlayer &player = *workout->currentBasePlayer();

    const std::vector<BaseExerciseWorkout> entries = storedNotes();
    const ExerciseNoteServices services = servicesOver(entries);
    // The bare list shows the rows of a page loaded beforehand.
    ExerciseNoteHistoryPageViewModel loaded(player, services);
    loaded.load();
    waitUntil([&loaded] { return loaded.content() == QLatin1String("list"); });

    std::vector<double> ours, direct, shownOnly;
    for (int i = 0; i < kOpenings; ++i) {
        settle();
        ours.push_back(openPage(engine, player, services));
        settle();
        shownOnly.push_back(openToFirstFrame(engine, "import Movara.WorkoutPage\nExerciseNoteHistoryPage {}\n", &loaded));
        settle();
        direct.push_back(openToFirstFrame(engine, R"(
            import QtQuick
            Item {
                id: root
                required property var model
                ListView {
                    id: list
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 8
                    model: root.model.notes
                    delegate: Column {
                        required property string note
                        required property string dateText
                        width: list.width
                        Text { width: parent.width; text: parent.note; wrapMode: Text.Wrap }
                        Text { text: parent.dateText }
                    }
                }
            })",
                                          &loaded));
    }
    std::printf("notes %d\n", loaded.notes()->rowCount());
    std::printf("note history page   median %7.3f ms\n", median(ours));
    std::printf("bare ListView       median %7.3f ms\n", median(direct));
    std::printf("page, loaded before median %7.3f ms\n", median(shownOnly));
    std::printf("ratio (page / bare, median opening): %.2f\n", median(ours) / median(direct));
    return 0;
}
