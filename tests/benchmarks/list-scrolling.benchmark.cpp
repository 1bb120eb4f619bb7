// Scrolls a list of 10,000 rows from top to bottom in the software renderer, one third of the viewport per
// frame, and reports the frame times of the kit's in-memory list view beside a bare ListView with plain text
// rows over the same 10,000 rows in the same run, as a ratio. It also reports how many row delegates exist
// after the scroll: the list makes rows only for what is in view.
// Then a list of 1,000 preset rows, each with a 40 x 40 muscle card of its own muscles, beside the same list
// showing a plain 40 x 40 picture in each row instead.
//
//   build/bin/list_scrolling_benchmark      (a Release build gives the meaningful numbers)

#include "components/shared/lists/generic-list.view-model.h"
#include "root/qml-registration.h"
#include "quick-benchmark.h"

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

constexpr int kRows = 10'000;
constexpr int kPresetRows = 1'000;
constexpr QSize kWindow{1000, 700};

class AcceptingFeedback : public IListFeedback {
public:
    QFuture<bool> confirm(const QString &, const QString &) override { return QtFuture::makeReadyFuture(true); }
    QFuture<void> whileBusy(QFuture<void> work) override { return work; }
    void showError(const QString &) override {}
    void showMessage(const QString &) override {}
};

struct FrameTimes {
    std::vector<double> ms;
    int delegates = 0;

    double percentile(double p) const
    {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, size_t(p * double(sorted.size())))];
    }
};

/// Shows the item made from `qml` in a window, then moves its ListView (objectName "listRows") down one
/// step per frame, rendering each frame in full.
FrameTimes scroll(QQmlEngine &engine, const QByteArray &qml, QObject *model)
{
    QQuickWindow window;
    window.resize(kWindow);
    QQmlComponent component(&engine);
    component.setData(qml, QUrl("benchmark.qml"));
    std::unique_ptr<QObject> object(component.createWithInitialProperties({{"model", QVariant::fromValue(model)}}));
    auto *item = qobject_cast<QQuickItem *>(object.get());
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::exit(1);
    }
    item->setParentItem(window.contentItem());
    item->setSize(kWindow);
    window.show();
    window.grabWindow();

    auto *list = item->findChild<QQuickItem *>("listRows");
    FrameTimes times;
    const double step = list->height() / 3;
    QElapsedTimer timer;
    for (double y = 0;; y += step) {
        list->setProperty("contentY", y);
        timer.start();
        window.grabWindow();
        times.ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (list->property("atYEnd").toBool())
            break;
    }
    times.delegates = int(qvariant_cast<QQuickItem *>(list->property("contentItem"))->childItems().size());
    return times;
}

void report(const char *name, const FrameTimes &t)
{
    std::printf("%-28s frames %5zu  median %7.3f ms  p95 %7.3f ms  rows made %d\n", name, t.ms.size(),
                t.percentile(0.5), t.percentile(0.95), t.delegates);
}

} // namespace

int main(int argc, char **argv)
{
    movara::benchmarks::QuickBenchmark quick(argc, argv);
    QQmlEngine &engine = quick.engine;

    std::vector<ListRow> rows;
    QStringList texts;
    for (int i = 0; i < kRows; ++i) {
        rows.push_back({QString("id%1").arg(i), {QString("Row %1").arg(i), QString("Group %1").arg(i % 7)}, {}, {}});
        texts.append(QString("Row %1").arg(i));
    }
    AcceptingFeedback feedback;
    GenericListConfiguration configuration;
    configuration.getItems = [&rows] { return rows; };
    configuration.matchesSearch = [](const ListRow &, const QString &) { return true; };
    configuration.compare = [](const ListRow &, const ListRow &, const QString &) { return 0; };
    configuration.columns = {{"Name", std::nullopt, true, 2}, {"Group", std::nullopt, false, 1}};
    GenericListViewModel kitModel(std::move(configuration), feedback);
    QStringListModel bareModel(texts);

    const FrameTimes kit = scroll(engine, "import Movara.Shared\nGenericListView {}\n", &kitModel);
    const FrameTimes bare = scroll(engine, R"(
        import QtQuick
        Item {
            required property var model
            ListView {
                objectName: "listRows"
                anchors.fill: parent
                model: parent.model
                delegate: Text { required property string display; width: ListView.view.width; height: 50; text: display }
            }
        })",
                                   &bareModel);
    report("kit list (GenericListView)", kit);
    report("bare ListView", bare);
    std::printf("ratio (kit / bare, median frame): %.2f\n", kit.percentile(0.5) / bare.percentile(0.5));

    QStringList presets;
    for (int i = 0; i < kPresetRows; ++i)
        presets.append(QString("Preset %1").arg(i));
    QStringListModel presetModel(presets);
    const QByteArray presetList = R"(
        import QtQuick
        import Movara.Shared
        Item {
            id: rows
            required property var model
            // Eight muscle lists in turn, so that the rows show different cards.
            readonly property var groups: [["Lat"], ["Chest"], ["Quadrizeps"], ["Abs"], ["Hamstrings"], ["Calf"],
                                           ["Tibialis"], ["Forearm Flexors", "Bicep"]]
            ListView {
                objectName: "listRows"
                anchors.fill: parent
                model: parent.model
                delegate: Row {
                    required property string display
                    required property int index
                    height: 50
                    spacing: 8
                    CARD
                    Text { text: parent.display; anchors.verticalCenter: parent.verticalCenter }
                }
            }
        })";
    const FrameTimes cards = scroll(engine, QByteArray(presetList).replace("CARD", R"(
                    AnatomyDetailView {
                        width: 40; height: 40; cardWidth: 40; cardHeight: 40; imageOnly: true; wrap: true
                        femaleOverride: false
                        primaryMuscleGroups: rows.groups[parent.index % 8]
                    })"),
                                    &presetModel);
    const FrameTimes pictures = scroll(engine, QByteArray(presetList).replace("CARD", R"(
                    Image { width: 40; height: 40; sourceSize: Qt.size(40, 40); source: "qrc:/assets/images/rings.JPG" })"),
                                       &presetModel);
    report("preset rows with muscle cards", cards);
    report("preset rows with a picture", pictures);
    std::printf("ratio (cards / pictures, median frame): %.2f\n", cards.percentile(0.5) / pictures.percentile(0.5));
    return 0;
}
