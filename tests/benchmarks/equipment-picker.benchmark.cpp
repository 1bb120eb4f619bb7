// Opens the full equipment picker of the Quillon order (every category open: it hides no tiles) to its first
// frame in the software renderer, beside a bare GridView of the same tiles with the same pictures and names
// in the same run. Reports the medians of 15 openings and their ratio.
//
//   build-release/bin/equipment_picker_benchmark      (a Release build gives the meaningful numbers)
#include "components/pages/equipment-selection-page/equipment-selection.page.h"
#include "first-frame.h"
#include "quick-benchmark.h"

#include <QQmlPropertyMap>
#include <QVariantList>
#include <QVariantMap>

#include <cstdio>
#include <vector>

using namespace movara;
using movara::benchmarks::median;
using movara::benchmarks::openToFirstFrame;

namespace {

constexpr int kOpenings = 15;

const QByteArray kPicker = "import Movara.EquipmentSelectionPage\nEquipmentSelectionPage {}\n";

const QByteArray kBareGrid = R"(
    import QtQuick
    Item {
        id: root
        required property var model
        GridView {
            anchors.fill: parent
            cellWidth: width
            cellHeight: 64
            model: root.model.tiles
            delegate: Row {
                required property var modelData
                spacing: 12
                Rectangle {
                    width: 48; height: 48; color: "white"
                    Image { anchors.fill: parent; anchors.margins: 4; source: modelData.picture; sourceSize: Qt.size(96, 96) }
                }
                Text { text: modelData.title }
            }
        }
    })";

} // namespace

int main(int argc, char **argv)
{
    movara::benchmarks::QuickBenchmark quick(argc, argv);
    QQmlEngine &engine = quick.engine;

    EquipmentSelectionPageViewModel picker({"Dumbbells", "Pull Up Bar"}, true, MovaraAppId::QUILLON, {});
    // The picker's tiles in one list, for the bare grid.
    QVariantList tiles;
    for (const QVariant &card : picker.categories())
        tiles.append(card.toMap()["items"].toList());
    QQmlPropertyMap bare;
    bare.insert("tiles", tiles);

    std::vector<double> ours, direct;
    for (int i = 0; i < kOpenings; ++i) {
        ours.push_back(openToFirstFrame(engine, kPicker, &picker, {1280, 4000}));
        direct.push_back(openToFirstFrame(engine, kBareGrid, &bare, {1280, 4000}));
    }
    std::printf("tiles %lld\n", static_cast<long long>(tiles.size()));
    std::printf("equipment picker opening   median %7.3f ms\n", median(ours));
    std::printf("bare GridView opening      median %7.3f ms\n", median(direct));
    std::printf("ratio (picker / bare, median opening): %.2f\n", median(ours) / median(direct));
    return 0;
}
