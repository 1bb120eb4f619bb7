import QtQuick
import Movara.Shared
import Movara.StatisticsPage as Statistics

// The heat map's filter of the counted kinds: three equal segments (all, trained, stretched) on a bar of the
// foreground colour, the chosen one filled with the accent.
Item {
    id: root
    required property Statistics.MuscleGroupHeatMapViewModel model

    objectName: "heatMapFilter"
    implicitHeight: 32

    Rectangle {
        x: 16
        width: root.width - 32
        height: 32
        radius: 8
        color: Theme.foreground

        Row {
            Repeater {
                model: root.model.filterLabels
                delegate: Rectangle {
                    id: segment
                    required property string modelData
                    required property int index
                    readonly property bool selected: root.model.filterIndex === segment.index
                    objectName: "heatMapFilter_" + segment.index
                    width: (root.width - 32) / 3
                    height: 32
                    radius: 8
                    color: segment.selected ? Theme.primaryAccent : "transparent"
                    Text {
                        anchors.centerIn: parent
                        text: segment.modelData
                        font: Theme.labelMedium.font
                        color: Theme.colorForBackground(segment.selected ? Theme.primaryAccent : Theme.foreground)
                    }
                    TapHandler {
                        enabled: !segment.selected
                        onTapped: root.model.chooseFilter(segment.index)
                    }
                }
            }
        }
    }
}
