import QtQuick
import Movara.Shared
import Movara.StatisticsPage as Statistics

// The heat-map card of the statistics overview: what was logged in the time frame and its selector, the two
// body figures tinted by the counted sets, their colour key and the filter of the counted kinds.
MyCard {
    id: root
    required property Statistics.MuscleGroupHeatMapViewModel model

    objectName: "muscleGroupHeatMap"
    implicitHeight: column.implicitHeight + 16

    Column {
        id: column
        x: 8
        y: 8
        width: root.width - 16

        Row {
            width: column.width
            spacing: 16
            Column {
                width: parent.width - 16 - timeFrame.width
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    width: parent.width
                    text: root.model.title
                    font: Theme.titleLarge.font
                    color: Theme.text
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "heatMapSummary"
                    width: parent.width
                    text: root.model.summaryText
                    wrapMode: Text.Wrap
                    font: Theme.bodySmall.font
                    color: Qt.alpha(Theme.text, 0.5)
                }
            }
            TimeFrameDropdown {
                id: timeFrame
                objectName: "heatMapTimeFrame"
                width: 120
                anchors.verticalCenter: parent.verticalCenter
                options: root.model.timeFrameLabels
                selectedIndex: root.model.selectedTimeFrameIndex
                onChosen: index => root.model.chooseTimeFrame(index)
            }
        }
        Item { width: 1; height: 16 }
        Statistics.InteractiveAnatomyView {
            width: column.width
            height: implicitHeight
            model: root.model
        }
        Item { width: 1; height: 8 }
        Statistics.HeatMapLegend {
            width: column.width
            labels: root.model.legendLabels
        }
        Item { width: 1; height: 16 }
        Statistics.TrainedStretchedFilter {
            width: column.width
            model: root.model
        }
    }
}
