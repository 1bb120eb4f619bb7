// The cardio set-up page's interval editor opened with a program of 200 intervals (time, distance and work
// rows with resistance, power and free targets) in the software renderer: making the view and its first
// frame, beside a bare ListView of 200 rows holding the same texts in plain Text items, at the height the
// editor gave its rows, in the same run, as a ratio. It also reports how many rows each view made.
//
//   build-release/bin/interval_editor_benchmark

#include "components/pages/cardio-workout-page/interval-editor.list-model.h"
#include "qml-registration.h"

#include <QAbstractListModel>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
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

struct Shown {
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QObject> object;
};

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

QList<QQuickItem *> madeRows(QObject *view, const char *listName)
{
    QList<QQuickItem *> rows;
    auto *list = view->findChild<QQuickItem *>(listName);
    for (QQuickItem *child : qvariant_cast<QQuickItem *>(list->property("contentItem"))->childItems())
        if (child->property("index").isValid() && child->property("index").toInt() >= 0)
            rows << child;
    return rows;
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
        import Movara.CardioWorkoutPage
        Item {
            id: root
            required property var model
            IntervalConfigurationWidget { anchors.fill: parent; editor: root.model; hasRecent: false; recentEntries: [] }
        })";
    const QByteArray bare = R"(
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

        QElapsedTimer timer;
        timer.start();
        Shown oursShown = show(engine, ours, &editor);
        const double ourMs = msSince(timer);

        const QList<QQuickItem *> rows = madeRows(oursShown.object.get(), "intervalList");
        const int height = rows.isEmpty() ? 200 : int(rows.first()->height());
        BareRows bareModel(rowTexts(editor), height);
        timer.start();
        Shown bareShown = show(engine, bare, &bareModel);
        const double bareMs = msSince(timer);
        if (run == 0)
            continue; // the first run compiles both views' types
        ourOpen.push_back(ourMs);
        bareOpen.push_back(bareMs);
        ourMade = int(rows.size());
        bareMade = int(madeRows(bareShown.object.get(), "bareRows").size());
        if (run == 1)
            std::printf("row height %d px\n", height);
    }
    std::printf("intervals: %d; rows made: editor %d, bare ListView %d\n", kIntervals, ourMade, bareMade);
    std::printf("open:    editor %8.2f ms   bare ListView %8.2f ms   ratio %.2f\n", median(ourOpen), median(bareOpen),
                median(ourOpen) / median(bareOpen));
    return 0;
}
