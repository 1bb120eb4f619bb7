// An evolution category of 301 nodes and 450 edges (50 starting exercises, 125 evolutions of two conditions
// each that add one exercise, 25 hand-made relations) laid out and shown: the evolution tree page made over
// its holder (graph, node looks, layout) to its first frame in the software renderer, beside the layout pass
// alone on the same graph plus a bare Repeater drawing the same boxes at fixed positions, in the same run,
// as a ratio. The page makes the views of the nodes in view for its first frame (those near it follow once
// that frame is out); a second figure has it zoomed out over the whole graph before its first frame, so
// that it makes the view of every node.
//
//   build-release/bin/evolution_tree_graph_benchmark

#include "components/pages/goal-journey-graph-page/evolution-tree-graph-page.view-model.h"
#include "root/qml-registration.h"
#include "shown-view.h"
#include "support/english-record-texts.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointF>
#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace movara;

namespace {

constexpr QSize kWindow{1280, 800};
constexpr int kRuns = 15;
constexpr int kInitial = 50;
constexpr int kEvolutions = 125;
constexpr int kRelations = 25;

Json exercise(const std::string &id)
{
    return {{"id", id}, {"name", "Exercise " + id}, {"mainAbility", "pull"}, {"exerciseStatusId", id},
            {"behavior", {{"repRange", "8"}, {"numberOfSetsForProgress", 3}}}};
}

struct Program {
    SchedulePtr schedule;
    EvolutionCategory category;
};

Program benchmarkProgram()
{
    Json initial = Json::array();
    std::vector<std::string> ids;
    for (int i = 0; i < kInitial; ++i) {
        ids.push_back("x" + std::to_string(i));
        initial.push_back(exercise(ids.back()));
    }
    Json evolutions = Json::array();
    for (int e = 0; e < kEvolutions; ++e) {
        // Each evolution waits on two exercises already in the tree, spread over its depth.
        const std::string a = ids[static_cast<size_t>(e * 7 % ids.size())];
        const std::string b = ids[static_cast<size_t>((e * 13 + 5) % ids.size())];
        const std::string added = "y" + std::to_string(e);
        evolutions.push_back({{"id", "v" + std::to_string(e)},
                              {"when", {{{"id", "w" + std::to_string(e)}, {"exerciseId", a}, {"mainAbility", "pull"}},
                                        {{"id", "u" + std::to_string(e)}, {"exerciseId", b == a ? ids[0] : b}, {"mainAbility", "pull"}}}},
                              {"actions", {{{"add", exercise(added)}}}}});
        ids.push_back(added);
    }
    Json relations = Json::array();
    for (int r = 0; r < kRelations; ++r)
        relations.push_back({{"from", "x" + std::to_string(r)}, {"to", "y" + std::to_string(kEvolutions - 1 - r)}});
    Json category = {{"name", "Pull"}, {"abilities", {"pull"}}, {"initialExercises", initial}, {"manualRelations", relations}};
    Program program;
    program.schedule = SequentialSchedule::fromJson({{"id", "s1"}, {"evolutions", evolutions}, {"evolutionCategories", {category}}});
    program.category = EvolutionCategory::fromJson(category);
    return program;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double msSince(const QElapsedTimer &timer) { return double(timer.nsecsElapsed()) / 1e6; }

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    registerQmlTypes();
    QQmlEngine engine;
    configureEngine(engine);
    test::EnglishRecordTexts texts;

    const QByteArray ours = R"(
        import QtQuick
        import Movara.GoalJourneyGraphPage
        EvolutionTreeGraphPage {})";
    const QByteArray bare = R"(
        import QtQuick
        Flickable {
            required property var boxes
            contentWidth: 10000; contentHeight: 10000
            Repeater {
                model: parent.boxes
                delegate: Rectangle {
                    required property var modelData
                    x: modelData.x; y: modelData.y; width: modelData.width; height: modelData.height
                    radius: 16; color: "#eeeeee"
                    Text { anchors.centerIn: parent; text: "Node" }
                }
            }
        })";

    const Program program = benchmarkProgram();
    std::vector<double> ourTimes, everyNodeTimes, bareTimes;
    size_t nodes = 0, edges = 0;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        {
            auto state = std::make_unique<EvolutionTreeGraphState>(program.category, nullptr, program.schedule);
            EvolutionTreeGraphPageViewModel model(std::move(state), {});
            benchmarks::ShownView view(engine, ours, {{"model", QVariant::fromValue(&model)}}, kWindow);
            view.window().grabWindow();
            ourTimes.push_back(msSince(timer));
            nodes = model.state().graph().nodes().size();
            edges = model.state().graph().edges().size();
        }
        application.processEvents();

        timer.restart();
        {
            auto state = std::make_unique<EvolutionTreeGraphState>(program.category, nullptr, program.schedule);
            EvolutionTreeGraphPageViewModel model(std::move(state), {});
            benchmarks::ShownView view(engine, ours, {{"model", QVariant::fromValue(&model)}}, kWindow);
            auto *viewer = view.item()->findChild<QQuickItem *>(QStringLiteral("graphViewer"));
            QMetaObject::invokeMethod(viewer, "zoomTo", Q_ARG(QVariant, QVariant(GraphSceneModel::kMinimumZoom)),
                                      Q_ARG(QVariant, QVariant(QPointF(0, 0))));
            // The view's margins leave room beside the graph: its top-left corner goes to the view's.
            viewer->setProperty("contentX", 0);
            viewer->setProperty("contentY", 0);
            view.window().grabWindow();
            everyNodeTimes.push_back(msSince(timer));
        }
        application.processEvents();

        // The same graph and box sizes, built beforehand: only the layout pass and the drawing are timed.
        EvolutionTreeGraphState state(program.category, nullptr, program.schedule);
        state.initGraph();
        std::vector<LayoutSize> sizes;
        for (const std::string &id : state.graph().nodes())
            sizes.push_back(evolutionTreeSceneNode(state, id).size);
        const auto indexed = state.graph().indexedEdges();
        timer.restart();
        {
            const SugiyamaLayoutResult layout = layoutSugiyama(sizes, indexed);
            QVariantList boxes;
            for (const NodePlacement &box : layout.nodes)
                boxes.append(QVariantMap{{"x", box.x}, {"y", box.y}, {"width", box.width}, {"height", box.height}});
            benchmarks::ShownView view(engine, bare, {{"boxes", boxes}}, kWindow);
            view.window().grabWindow();
            bareTimes.push_back(msSince(timer));
        }
        application.processEvents();
    }
    const double our = median(ourTimes), every = median(everyNodeTimes), base = median(bareTimes);
    std::printf("evolution tree of %zu nodes and %zu edges, laid out and shown: %.1f ms\n", nodes, edges, our);
    std::printf("the same, zoomed out to make every node's view:                %.1f ms\n", every);
    std::printf("layout pass alone + bare Repeater of the same boxes:          %.1f ms\n", base);
    std::printf("ratio: %.2f (every node's view made: %.2f)\n", our / base, every / base);
    return 0;
}
