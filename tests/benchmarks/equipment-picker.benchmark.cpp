// Opens the full equipment picker of the Quillon order (every category open: it hides no tiles) to its first
// frame in the software renderer, beside a bare GridView of the same tiles (picture, name and check box) in
// the same run. Reports the medians of 15 openings and their ratio.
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

// The same tiles as the picker's rows, drawn by a bare GridView: the row in the tile's colour, the picture in
// its white box, the name in the App's font and the check box glyph that shows the choice; no categories,
// controls or input.
const QByteArray kBareGrid = R"(
    import QtQuick
    import Movara.Shared
    Item {
        id: root
        required property var model
        readonly property font nameFont: Theme.bodyMedium.font
        readonly property color tileColour: Theme.foreground
        readonly property color selectedColour: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.18)
        GridView {
            id: grid
            anchors.fill: parent
            cellWidth: width
            cellHeight: 64
            model: root.model.tiles
            delegate: Rectangle {
                required property var modelData
                width: grid.cellWidth
                height: 64
                color: modelData.selected ? root.selectedColour : root.tileColour
                Rectangle {
                    x: 12; y: 8; width: 48; height: 48; radius: 8; color: "white"
                    Image { x: 4; y: 4; width: 40; height: 40; source: modelData.picture; fillMode: Image.PreserveAspectFit; sourceSize: Qt.size(96, 96) }
                }
                Text { x: 72; anchors.verticalCenter: parent.verticalCenter; text: modelData.title; font: root.nameFont }
                Text {
                    x: parent.width - 36; anchors.verticalCenter: parent.verticalCenter
                    text: modelData.selected ? "\ue834" : "\ue835"
                    font.family: "Material Icons"; font.pixelSize: 24
                }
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
