// The program volume maps opened to their first rendered frame in the software renderer: the personal
// program's heat map card (title, the muscle map and the drop-downs; its sheet is made on the first tapped
// group) and the editing page's routine volume card, each over a two-phase program with configured
// abilities and placed routines. Beside them, in the same run, the two body figures alone painted by the
// statistics painters with the same volumes, so the same region colours and labels. Reports the medians and
// their ratios.
//
// Each side's root is compiled once and made anew at every opening: an App compiles a page once and opens it
// many times, so what an opening costs is making the items and their first frame, not resolving the root's
// imports again. Both sides are timed alike.
//
//   build-release/bin/program_volume_map_benchmark      (a Release build gives the meaningful numbers)
#include "components/pages/manage-schedule-page/program-volume-gallery.view-model.h"
#include "components/pages/manage-schedule-page/program-volume.view-model.h"
#include "components/pages/statistics-page/anatomy-painter.h"
#include "components/pages/statistics-page/anatomy-volume-source.h"
#include "components/shared/interactive-anatomy-view/anatomy-view.state.h"
#include "first-frame.h"
#include "quick-benchmark.h"
#include "support/event-loop.h"

#include <QElapsedTimer>

#include <cstdio>
#include <vector>

using namespace movara;
using movara::benchmarks::compiledView;
using movara::benchmarks::median;
using movara::benchmarks::openToFirstFrame;

namespace {

constexpr int kOpenings = 25;

/// The four volume maps of a map's state, read as the statistics figures read theirs; nothing is selected.
class CopiedVolumes final : public statistics::AnatomyVolumeSource {
public:
    explicit CopiedVolumes(const anatomy::AnatomyViewState &state)
        : m_primary(state.primaryMuscleGroupVolume()), m_secondary(state.secondaryMuscleGroupVolume()),
          m_primaryStretched(state.primaryStretchedMuscleGroupVolume()),
          m_secondaryStretched(state.secondaryStretchedMuscleGroupVolume())
    {
    }
    const anatomy::MuscleGroupVolume &primaryMuscleGroupSets() const override { return m_primary; }
    const anatomy::MuscleGroupVolume &secondaryMuscleGroupSets() const override { return m_secondary; }
    const anatomy::MuscleGroupVolume &primaryStretchedMuscleGroupSets() const override { return m_primaryStretched; }
    const anatomy::MuscleGroupVolume &secondaryStretchedMuscleGroupSets() const override { return m_secondaryStretched; }
    std::optional<std::string> selectedMuscleGroup() const override { return std::nullopt; }

private:
    anatomy::MuscleGroupVolume m_primary, m_secondary, m_primaryStretched, m_secondaryStretched;
};

/// The front and back figures at the width the cards give their map, sized by the same layout.
const QByteArray kBareFigures = R"(
    import QtQuick
    import Movara.Shared
    import Movara.StatisticsPage as Statistics
    Item {
        InteractiveAnatomyLayout { id: figureLayout; availableWidth: 560 }
        Statistics.AnatomyPainter {
            figure: figureLayout.frontFigure
            width: figureLayout.slotWidth
            height: figureLayout.frontHeight
            dark: Theme.dark
            labelFont: Theme.labelSmall.font
        }
        Statistics.AnatomyPainter {
            x: figureLayout.slotWidth + 16
            figure: figureLayout.backFigure
            width: figureLayout.slotWidth
            height: figureLayout.backHeight
            dark: Theme.dark
            labelFont: Theme.labelSmall.font
        }
    })";

/// Milliseconds from making the two figures to their first frame, the volumes handed to them on the way.
double openBareFigures(QQmlComponent &figures, const CopiedVolumes &volumes)
{
    QElapsedTimer timer;
    timer.start();
    benchmarks::ShownView view(figures, {}, {1280, 800});
    for (statistics::AnatomyPainter *painter : view.item()->findChildren<statistics::AnatomyPainter *>())
        painter->setSource(&volumes);
    view.window().grabWindow();
    return double(timer.nsecsElapsed()) / 1e6;
}

void compare(QQmlEngine &engine, const char *name, const QByteArray &qml, ProgramVolumeViewModel *model)
{
    if (!model->hasVolume()) {
        std::fprintf(stderr, "%s: the fixture shows no volume\n", name);
        std::exit(1);
    }
    const CopiedVolumes volumes(*model->anatomyState());
    const auto card = compiledView(engine, qml);
    const auto figures = compiledView(engine, kBareFigures);
    std::vector<double> ours, bare;
    for (int i = 0; i < kOpenings; ++i) {
        ours.push_back(openToFirstFrame(*card, model));
        bare.push_back(openBareFigures(*figures, volumes));
    }
    std::printf("%-34s median %7.3f ms\n", name, median(ours));
    std::printf("%-34s median %7.3f ms\n", "bare figures, same colours", median(bare));
    std::printf("ratio (%s / bare, median opening): %.2f\n\n", name, median(ours) / median(bare));
}

/// Where a card's time goes: each of its parts opened alone over the same model, and an empty window (what
/// every opening costs before its content).
void breakDown(QQmlEngine &engine, ProgramVolumeViewModel *model)
{
    const std::pair<const char *, QByteArray> parts[] = {
        {"empty window", R"(
            import QtQuick
            Item { required property var model })"},
        {"muscle map alone", R"(
            import QtQuick
            import Movara.Shared
            Item {
                id: root
                required property var model
                InteractiveAnatomyView { width: 560; anatomyState: root.model.anatomyState }
            })"},
        {"drop-downs alone", R"(
            import QtQuick
            import Movara.ManageSchedulePage
            Item {
                id: root
                required property var model
                ProgramVolumeDropDowns { availableWidth: 560; model: root.model }
            })"},
        {"card and its texts alone", R"(
            import QtQuick
            import Movara.Shared
            import Movara.Texts
            MyCard {
                required property var model
                width: 592
                Column {
                    width: 592
                    padding: 16
                    spacing: 8
                    CardHeading {
                        width: 560
                        title: Texts.app.programVolumePreview.title
                        subtitle: Texts.app.programVolumePreview.subtitle
                        titleFont: Theme.titleLarge.font
                    }
                }
            })"},
    };
    for (const auto &[name, qml] : parts) {
        const auto part = compiledView(engine, qml);
        std::vector<double> times;
        for (int i = 0; i < kOpenings; ++i)
            times.push_back(openToFirstFrame(*part, model));
        std::printf("  %-32s median %7.3f ms\n", name, median(times));
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
    benchmarks::QuickBenchmark quick(argc, argv);
    ProgramVolumeGalleryViewModel program;
    // The heat map takes its selection once the page holds the program; the routine sums come off the pool.
    test_support::waitUntil([&] { return program.heatmap()->hasVolume() && program.routineVolume()->hasVolume(); });

    compare(quick.engine, "program heat map card", R"(
        import QtQuick
        import Movara.ManageSchedulePage
        Item {
            id: root
            required property var model
            PersonalProgramMuscleGroupHeatmapComponent { width: 592; model: root.model }
        })",
            program.heatmap());
    breakDown(quick.engine, program.heatmap());
    compare(quick.engine, "routine volume card", R"(
        import QtQuick
        import Movara.ManageSchedulePage
        Item {
            id: root
            required property var model
            ProgramVolumeAnatomyView { width: 592; model: root.model }
        })",
            program.routineVolume());
    return 0;
}
