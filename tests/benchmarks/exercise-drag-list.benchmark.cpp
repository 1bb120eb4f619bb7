// The editable exercise list of 300 exercises (260 items: 230 plain exercises, 20 supersets of two and 10
// alternatives groups of three, all groups open) in the software renderer: the time to show it (making the
// view and its first frame) and to show it again after one move, beside a bare ListView showing the same
// rows as plain cards over a string list in the same run, as ratios. It also reports how many rows the list
// made: it makes only those in view.
//
//   build/bin/exercise_drag_list_benchmark      (a Release build gives the meaningful numbers)

#include "blocs/exercise-drag-list.state.h"
#include "components/pages/create-routine-page/edit-exercise-drag-list.list-model.h"
#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "qml-registration.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringListModel>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace movara;

namespace {

constexpr QSize kWindow{1000, 800};
constexpr int kRuns = 3;

ValuePtr<ExerciseRoutine> benchmarkExercise(int i)
{
    BaseExerciseRoutine exercise;
    exercise.name = "Exercise " + std::to_string(i);
    exercise.sets = 3;
    return exercise;
}

ExerciseRoutineList benchmarkRoutine()
{
    ExerciseRoutineList list;
    int n = 0;
    for (int i = 0; i < 260; ++i) {
        if (i % 13 == 5 && i / 13 < 20) {
            SupersetExerciseRoutine superset;
            superset.name = "Superset " + std::to_string(i);
            superset.sets = 3;
            superset.exercises = {benchmarkExercise(n++), benchmarkExercise(n++)};
            list.push_back(std::move(superset));
        } else if (i % 26 == 11 && i / 26 < 10) {
            AlternativesExerciseRoutine group;
            group.name = "Alternatives " + std::to_string(i);
            group.exercises = {benchmarkExercise(n++), benchmarkExercise(n++), benchmarkExercise(n++)};
            list.push_back(std::move(group));
        } else {
            list.push_back(benchmarkExercise(n++));
        }
    }
    return list;
}

struct Shown {
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QObject> object;
};

/// Makes the view in a window and renders its first frame.
Shown show(QQmlEngine &engine, const QByteArray &qml, QObject *model)
{
    Shown shown{std::make_unique<QQuickWindow>(), nullptr};
    shown.window->resize(kWindow);
    QQmlComponent component(&engine);
    component.setData(qml, QUrl("benchmark.qml"));
    shown.object.reset(component.createWithInitialProperties({{"model", QVariant::fromValue(model)}}));
    auto *item = qobject_cast<QQuickItem *>(shown.object.get());
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::exit(1);
    }
    item->setParentItem(shown.window->contentItem());
    item->setSize(kWindow);
    shown.window->show();
    shown.window->grabWindow();
    return shown;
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

    const QByteArray ours = R"(
        import QtQuick
        import Movara.CreateRoutinePage
        Item {
            id: root
            required property var model
            EditExerciseDragList { anchors.fill: parent; scrolls: true; model: root.model }
        })";
    const QByteArray bare = R"(
        import QtQuick
        Item {
            required property var model
            ListView {
                anchors.fill: parent
                model: parent.model
                delegate: Rectangle {
                    required property string display
                    width: ListView.view.width; height: 72; radius: 16; color: "#eeeeee"
                    Text { anchors.centerIn: parent; text: parent.display }
                }
            }
        })";

    std::vector<double> ourOpen, ourMove, bareOpen, bareMove;
    for (int run = 0; run < kRuns; ++run) {
        ExerciseRoutineList exercises = benchmarkRoutine();
        ExerciseDragListState state(exercises, nullptr, {}, {});
        for (int i = 0; i < int(exercises.size()); ++i) {
            if (!exercises[size_t(i)]->children().empty())
                state.toggleExpanded({i});
        }
        EditExerciseDragListModel model(&state, false, true);
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row)
            names.append(model.data(model.index(row), EditExerciseDragListModel::NameRole).toString());
        QStringListModel bareModel(names);

        QElapsedTimer timer;
        timer.start();
        Shown oursShown = show(engine, ours, &model);
        ourOpen.push_back(msSince(timer));
        if (run == 0) {
            auto *rows = oursShown.object->findChild<QQuickItem *>("dragListRows");
            std::printf("rows made: %d of %d\n",
                        rows ? int(qvariant_cast<QQuickItem *>(rows->property("contentItem"))->childItems().size()) : -1,
                        model.rowCount());
        }
        timer.start();
        DraggedExercise dragged{state.exerciseAt({0}), nullptr, ExerciseIndexPath{0}, std::nullopt};
        (void)state.reorderExercise(dragged, {3});
        oursShown.window->grabWindow();
        ourMove.push_back(msSince(timer));

        timer.start();
        Shown bareShown = show(engine, bare, &bareModel);
        bareOpen.push_back(msSince(timer));
        timer.start();
        names.move(1, 4);
        bareModel.setStringList(names);
        bareShown.window->grabWindow();
        bareMove.push_back(msSince(timer));
    }
    std::printf("rows: %d\n", int(benchmarkRoutine().size()));
    std::printf("open:    drag list %8.2f ms   bare ListView %8.2f ms   ratio %.2f\n", median(ourOpen), median(bareOpen),
                median(ourOpen) / median(bareOpen));
    std::printf("move:    drag list %8.2f ms   bare ListView %8.2f ms   ratio %.2f\n", median(ourMove), median(bareMove),
                median(ourMove) / median(bareMove));
    return 0;
}
