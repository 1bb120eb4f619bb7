// The editable exercise list of 300 exercises (260 items: 230 plain exercises, 20 supersets of two and 10
// alternatives groups of three, all groups open) in the software renderer: the time to show it (making the
// view and its first frame) and to show it again after one move, beside a bare ListView showing the same
// rows as plain cards of the same heights (gaps and cards as the list measured them) in the same run, moved
// by a plain row move, as ratios. It also reports how many rows each view made: they make only those in view.
//
//   build/bin/exercise_drag_list_benchmark      (a Release build gives the meaningful numbers)

#include "blocs/exercise-drag-list.state.h"
#include "components/pages/create-routine-page/edit-exercise-drag-list.list-model.h"
#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "root/qml-registration.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QAbstractListModel>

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

/// The bare view's rows: a text and a height each, moved as a plain list model moves rows.
class BareRows : public QAbstractListModel {
public:
    struct Row {
        QString text;
        int height;
    };
    explicit BareRows(std::vector<Row> rows) : m_rows(std::move(rows)) {}
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const Row &row = m_rows[size_t(index.row())];
        return role == Qt::DisplayRole ? QVariant(row.text) : QVariant(row.height);
    }
    QHash<int, QByteArray> roleNames() const override { return {{Qt::DisplayRole, "display"}, {Qt::UserRole, "rowHeight"}}; }
    /// Moves `count` rows from `from` in front of the row `to` (counted before the move).
    void move(int from, int count, int to)
    {
        beginMoveRows({}, from, from + count - 1, {}, to);
        std::vector<Row> moved(m_rows.begin() + from, m_rows.begin() + from + count);
        m_rows.erase(m_rows.begin() + from, m_rows.begin() + from + count);
        m_rows.insert(m_rows.begin() + (to > from ? to - count : to), moved.begin(), moved.end());
        endMoveRows();
    }

private:
    std::vector<Row> m_rows;
};

int madeRows(QObject *view, const char *listName)
{
    auto *rows = view->findChild<QQuickItem *>(listName);
    return rows ? int(qvariant_cast<QQuickItem *>(rows->property("contentItem"))->childItems().size()) : -1;
}

/// The height the list gave the first made row of each kind.
QHash<QString, int> measuredHeights(QObject *view)
{
    QHash<QString, int> heights;
    auto *rows = view->findChild<QQuickItem *>("dragListRows");
    for (QQuickItem *row : qvariant_cast<QQuickItem *>(rows->property("contentItem"))->childItems()) {
        const QString kind = row->property("rowKind").toString();
        if (!kind.isEmpty() && kind != "gap" && !heights.contains(kind) && row->height() > 0)
            heights.insert(kind, int(row->height()));
    }
    return heights;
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
                objectName: "bareRows"
                anchors.fill: parent
                model: parent.model
                delegate: Rectangle {
                    required property string display
                    required property int rowHeight
                    width: ListView.view.width; height: rowHeight; radius: 16
                    color: display === "" ? "transparent" : "#eeeeee"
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

        QElapsedTimer timer;
        timer.start();
        Shown oursShown = show(engine, ours, &model);
        ourOpen.push_back(msSince(timer));

        const QHash<QString, int> heights = measuredHeights(oursShown.object.get());
        std::vector<BareRows::Row> bareRows;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex at = model.index(row);
            const QString kind = model.data(at, EditExerciseDragListModel::RowKindRole).toString();
            bareRows.push_back(kind == "gap" ? BareRows::Row{QString(), model.data(at, EditExerciseDragListModel::GapHeightRole).toInt()}
                                             : BareRows::Row{model.data(at, EditExerciseDragListModel::NameRole).toString(),
                                                             heights.value(kind, 96)});
        }
        BareRows bareModel(std::move(bareRows));

        timer.start();
        // The first exercise (its gap and its card, rows 0 and 1) goes below the third (in front of row 6).
        DraggedExercise dragged{state.exerciseAt({0}), nullptr, ExerciseIndexPath{0}, std::nullopt};
        (void)state.reorderExercise(dragged, {3});
        oursShown.window->grabWindow();
        ourMove.push_back(msSince(timer));

        timer.start();
        Shown bareShown = show(engine, bare, &bareModel);
        bareOpen.push_back(msSince(timer));
        timer.start();
        bareModel.move(0, 2, 6);
        bareShown.window->grabWindow();
        bareMove.push_back(msSince(timer));
        if (run == 0) {
            std::printf("rows made: drag list %d, bare ListView %d, of %d\n", madeRows(oursShown.object.get(), "dragListRows"),
                        madeRows(bareShown.object.get(), "bareRows"), model.rowCount());
            std::printf("card heights: base %d, superset %d, alternatives %d\n", heights.value("base"),
                        heights.value("superset"), heights.value("alternatives"));
        }
    }
    std::printf("rows: %d\n", int(benchmarkRoutine().size()));
    std::printf("open:    drag list %8.2f ms   bare ListView %8.2f ms   ratio %.2f\n", median(ourOpen), median(bareOpen),
                median(ourOpen) / median(bareOpen));
    std::printf("move:    drag list %8.2f ms   bare ListView %8.2f ms   ratio %.2f\n", median(ourMove), median(bareMove),
                median(ourMove) / median(bareMove));
    return 0;
}
