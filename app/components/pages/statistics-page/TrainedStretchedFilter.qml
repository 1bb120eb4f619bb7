import QtQuick
import Movara.Shared
import Movara.StatisticsPage as Statistics

// The heat map's filter of the counted kinds: three equal segments (all, trained, stretched) on a bar of the
// foreground colour, the chosen one filled with the accent. One fill moves under the labels and one handler
// takes the bar's taps, rather than each segment having its own: the filter is made with every overview.
Item {
    id: root
    required property Statistics.MuscleGroupHeatMapViewModel model
    readonly property real segmentWidth: (root.width - 32) / 3

    objectName: "heatMapFilter"
    implicitHeight: 32

    Rectangle {
        id: bar
        x: 16
        width: root.width - 32
        height: 32
        radius: 8
        color: Theme.foreground

        Rectangle {
            objectName: "heatMapFilterChosen"
            x: root.model.filterIndex * root.segmentWidth
            width: root.segmentWidth
            height: 32
            radius: 8
            color: Theme.primaryAccent
        }
        Repeater {
            model: root.model.filterLabels
            delegate: Text {
                id: segment
                required property string modelData
                required property int index
                objectName: "heatMapFilter_" + segment.index
                x: segment.index * root.segmentWidth
                width: root.segmentWidth
                height: 32
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: segment.modelData
                font: Theme.labelMedium.font
                color: Theme.colorForBackground(root.model.filterIndex === segment.index ? Theme.primaryAccent
                                                                                       : Theme.foreground)
            }
        }
        TapHandler {
            onTapped: eventPoint => root.model.chooseFilterAt(eventPoint.position.x / bar.width)
        }
    }
}
