import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.ManageSchedulePage

// The personal program page's heat map and the editing page's routine volume side by side on wide windows,
// one above the other on narrow ones, over a made-up program.
Rectangle {
    id: root
    readonly property ProgramVolumeGalleryViewModel gallery: ProgramVolumeGalleryViewModel {}
    /// Opens the heat map's sheet of this group once the gallery shows (for a picture of the sheet).
    property string openGroup: ""

    color: Theme.background00
    width: 1280
    height: 800

    Timer {
        running: root.openGroup !== ""
        interval: 300
        onTriggered: root.gallery.heatmap.anatomyState.select(root.openGroup)
    }

    Flickable {
        anchors.fill: parent
        contentHeight: grid.implicitHeight + 32
        clip: true
        GridLayout {
            id: grid
            x: 16
            y: 16
            width: root.width - 32
            columns: root.width >= 1000 ? 2 : 1
            columnSpacing: 24
            rowSpacing: 16
            PersonalProgramMuscleGroupHeatmapComponent {
                objectName: "heatmapView"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                model: root.gallery.heatmap
                responsiveCorners: true
            }
            ProgramVolumeAnatomyView {
                objectName: "routineVolumeView"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                model: root.gallery.routineVolume
            }
        }
    }
}
