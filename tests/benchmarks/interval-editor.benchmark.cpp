// The cardio set-up page's interval editor opened with a program of 200 intervals (time, distance and work
// rows with resistance, power and free targets) in the software renderer: making the view and its first
// frame, beside a bare ListView of 200 rows holding the same texts in plain Text items, at the height the
// editor gave its rows, in the same run, as a ratio. It also reports how many rows each view made.
//
//   build-release/bin/interval_editor_benchmark

#include "components/pages/cardio-workout-page/interval-editor.list-model.h"

#include "quick-benchmark.h"
#include "first-frame.h"

#include <QAbstractListModel>
#include <QElapsedTimer>

#include <cstdio>
#include <memory>
#include <vector>

using namespace movara;

namespace {

constexpr QSize kWindow{1000, 800};
constexpr int kIntervals = 200;
constexpr int kRuns = 7;

std::vector<CardioInterval> benchmarkProgram()
{
    std::vector<CardioInterval> program;
    for (int i = 0; i < kIntervals; ++i) {
        CardioInterval interval;
        switch (i % 3) {
        case 0:
            interval.endValue = 60 + i;
            interval.targetType = IntervalTargetType::resistance;
            interval.targetValue = 1 + i % 20;
            break;
        case 1:
            interval.endType = IntervalEndType::distance;
            interval.endValue = 500 + 10 * i;
            interval.targetType = IntervalTargetType::power;
            interval.targetValue = 100 + i;
            break;
        default:
            interval.endType = IntervalEndType::work;
            interval.endValue = 20 + i;
            break;
        }
        program.push_back(interval);
    }
    return program;
}

/// The bare view's rows: the texts an editor row shows, and the row's height.
class BareRows : public QAbstractListModel {
public:
    BareRows(std::vector<QStringList> rows, int height) : m_rows(std::move(rows)), m_height(height) {}
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(m_rows[size_t(index.row())]) : QVariant(m_height);
    }
    QHash<int, QByteArray> roleNames() const override { return {{Qt::DisplayRole, "texts"}, {Qt::UserRole, "rowHeight"}}; }

private:
    std::vector<QStringList> m_rows;
    int m_height;
};

/// Number, captions, the end and target choices and their values, as the editor's row shows them.
std::vector<QStringList> rowTexts(const IntervalEditorModel &editor)
{
    const auto text = [&editor](int row, IntervalEditorModel::Role role) { return editor.data(editor.index(row), role).toString(); };
    const auto chosen = [&editor](int row, IntervalEditorModel::Role options, IntervalEditorModel::Role value) {
        const int wanted = editor.data(editor.index(row), value).toInt();
        for (const QVariant &option : editor.data(editor.index(row), options).toList())
            if (option.toMap().value("value").toInt() == wanted)
                return option.toMap().value("label").toString();
        return QString();
    };
    std::vector<QStringList> rows;
    for (int row = 0; row < editor.count(); ++row) {
        const bool timed = editor.data(editor.index(row), IntervalEditorModel::EndTypeRole).toInt() == IntervalEditorModel::Time;
        rows.push_back({text(row, IntervalEditorModel::NumberRole), "ENDS AFTER",
                        chosen(row, IntervalEditorModel::EndTypeOptionsRole, IntervalEditorModel::EndTypeRole),
                        timed ? text(row, IntervalEditorModel::MinutesRole) + " m " + text(row, IntervalEditorModel::SecondsRole) + " s"
                              : text(row, IntervalEditorModel::EndValueTextRole) + " " + text(row, IntervalEditorModel::EndUnitRole),
                        "TARGET",
                        chosen(row, IntervalEditorModel::TargetTypeOptionsRole, IntervalEditorModel::TargetTypeRole),
                        text(row, IntervalEditorModel::TargetValueTextRole) + " " + text(row, IntervalEditorModel::TargetUnitRole)});
    }
    return rows;
}

struct Opened {
    std::unique_ptr<benchmarks::ShownView> view;
    double ms;
};

/// The view made with the model and shown to its first frame, kept for a look at what it made.
Opened open(QQmlEngine &engine, const QByteArray &qml, QObject *model)
{
    QElapsedTimer timer;
    timer.start();
    auto view = std::make_unique<benchmarks::ShownView>(engine, qml, QVariantMap{{"model", QVariant::fromValue(model)}}, kWindow);
    view->window().grabWindow();
    return {std::move(view), double(timer.nsecsElapsed()) / 1e6};
}

/// The delegates the list made (its header and footer have no index).
QList<QQuickItem *> madeRows(const benchmarks::ShownView &view, const char *listName)
{
    QList<QQuickItem *> rows;
    QQuickItem *list = benchmarks::findItem(view.item(), listName);
    for (QQuickItem *child : qvariant_cast<QQuickItem *>(list->property("contentItem"))->childItems())
        if (child->property("index").isValid() && child->property("index").toInt() >= 0)
            rows << child;
    return rows;
}

} // namespace

int main(int argc, char **argv)
{
    benchmarks::QuickBenchmark quick(argc, argv);
    QQmlEngine &engine = quick.engine;

    const QByteArray oursQml = R"(
        import QtQuick
        import Movara.CardioWorkoutPage
        Item {
            id: root
            required property var model
            IntervalConfigurationWidget { anchors.fill: parent; editor: root.model; hasRecent: false; recentEntries: [] }
        })";
    const QByteArray bareQml = R"(
        import QtQuick
        Item {
            required property var model
            ListView {
                objectName: "bareRows"
                anchors.fill: parent
                spacing: 8
                model: parent.model
                delegate: Rectangle {
                    required property int index
                    required property var texts
                    required property int rowHeight
                    width: ListView.view.width; height: rowHeight; radius: 10; color: "#eef2ff"
                    Column {
                        x: 12; y: 12; spacing: 4
                        Repeater { model: texts; Text { required property string modelData; text: modelData } }
                    }
                }
            }
        })";

    std::vector<double> ourOpen, bareOpen;
    int ourMade = 0, bareMade = 0;
    for (int run = 0; run <= kRuns; ++run) {
        IntervalEditorModel editor;
        editor.replaceProgram(benchmarkProgram());

        const Opened ours = open(engine, oursQml, &editor);
        const QList<QQuickItem *> rows = madeRows(*ours.view, "intervalList");
        const int height = rows.isEmpty() ? 200 : int(rows.first()->height());
        BareRows bareModel(rowTexts(editor), height);
        const Opened bare = open(engine, bareQml, &bareModel);
        if (run == 0)
            continue; // the first run compiles both views' types
        ourOpen.push_back(ours.ms);
        bareOpen.push_back(bare.ms);
        ourMade = int(rows.size());
        bareMade = int(madeRows(*bare.view, "bareRows").size());
        if (run == 1)
            std::printf("row height %d px\n", height);
    }
    std::printf("intervals: %d; rows made: editor %d, bare ListView %d\n", kIntervals, ourMade, bareMade);
    std::printf("open:    editor %8.2f ms   bare ListView %8.2f ms   ratio %.2f\n", benchmarks::median(ourOpen), benchmarks::median(bareOpen),
                benchmarks::median(ourOpen) / benchmarks::median(bareOpen));
    return 0;
}
