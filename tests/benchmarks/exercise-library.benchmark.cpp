// Opens the exercise library with 1,000 loaded presets and renders its first frame in the software renderer,
// then scrolls it from top to bottom one third of the viewport per frame, beside a bare ListView of the same
// 1,000 rows (the same row view over the same list model) in the same run. Reports the medians of 15
// openings and of the scroll frames, each with its ratio.
//
//   build-release/bin/exercise_library_benchmark      (a Release build gives the meaningful numbers)
#include "components/pages/preset-list-page/exercise-preset-list-page.view-model.h"
#include "first-frame.h"
#include "root/qml-registration.h"
#include "quick-benchmark.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlEngine>

#include <cstdio>
#include <vector>

using namespace movara;
using movara::benchmarks::median;
using movara::benchmarks::openToFirstFrame;
using movara::benchmarks::ShownView;

namespace {

constexpr int kPresets = 1000;
constexpr int kOpenings = 15;

/// A library whose server answers every page at once from 1,000 presets.
ExercisePresetListServices libraryOfAThousand()
{
    ExercisePresetListServices services;
    services.fetchPage = [](int64_t limit, int64_t offset, const PresetFilters &, bool, const std::optional<std::string> &) {
        ExercisePresetListServices::Page page;
        for (int64_t i = offset; i < std::min<int64_t>(offset + limit, kPresets); ++i)
            page.items.push_back(ExercisePreset::fromJson(
                {{"id", "p" + std::to_string(i)}, {"name", "Preset " + std::to_string(i)}, {"formCues", "Keep your back straight"}}));
        page.totalCount = kPresets;
        page.hasMore = offset + limit < kPresets;
        return QtFuture::makeReadyFuture(page);
    };
    return services;
}

/// Frame times of scrolling the view's list (objectName) to its end.
std::vector<double> scrollFrames(QQmlEngine &engine, const QByteArray &qml, QObject *model, const char *listName)
{
    ShownView view(engine, qml, {{"model", QVariant::fromValue(model)}}, {1280, 800});
    view.window().grabWindow();
    auto *list = view.item()->findChild<QQuickItem *>(listName);
    std::vector<double> frames;
    const double step = list->height() / 3;
    QElapsedTimer timer;
    for (double y = 0;; y += step) {
        list->setProperty("contentY", y);
        timer.start();
        view.window().grabWindow();
        frames.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (list->property("atYEnd").toBool())
            break;
    }
    return frames;
}

const QByteArray kBareList = R"(
    import QtQuick
    import Movara.ContentCards
    Item {
        id: root
        required property var model
        ListView {
            id: list
            objectName: "bareRows"
            anchors.fill: parent
            model: root.model
            spacing: 8
            delegate: PresetListItem {
                required property presetRecord preset
                width: list.width
                opensPage: false
            }
        }
    })";

} // namespace

int main(int argc, char **argv)
{
    movara::benchmarks::QuickBenchmark quick(argc, argv);
    QQmlEngine &engine = quick.engine;

    ExercisePresetListPageViewModel page(libraryOfAThousand(), {});
    while (page.hasMore()) {
        page.loadMore();
        QCoreApplication::processEvents();
    }
    const QByteArray library = "import Movara.PresetListPage\nExercisePresetListPage {}\n";

    std::vector<double> ours, direct;
    for (int i = 0; i < kOpenings; ++i) {
        ours.push_back(openToFirstFrame(engine, library, &page));
        direct.push_back(openToFirstFrame(engine, kBareList, &page));
    }
    const std::vector<double> ourFrames = scrollFrames(engine, library, &page, "presetList");
    const std::vector<double> bareFrames = scrollFrames(engine, kBareList, &page, "bareRows");
    std::printf("rows %d\n", page.rowCount());
    std::printf("exercise library opening   median %7.3f ms\n", median(ours));
    std::printf("bare ListView opening      median %7.3f ms\n", median(direct));
    std::printf("ratio (library / bare, median opening): %.2f\n", median(ours) / median(direct));
    std::printf("exercise library scroll    frames %zu median %7.3f ms\n", ourFrames.size(), median(ourFrames));
    std::printf("bare ListView scroll       frames %zu median %7.3f ms\n", bareFrames.size(), median(bareFrames));
    std::printf("ratio (library / bare, median frame): %.2f\n", median(ourFrames) / median(bareFrames));
    return 0;
}
