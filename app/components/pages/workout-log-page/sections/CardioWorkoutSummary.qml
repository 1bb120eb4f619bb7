import QtQuick
import Movara.Shared
import Movara.WorkoutLogSections

// The summary of a cardio or follow-along workout in place of its exercise list: the metric cards, two
// to a row, then one chart per metric over the workout's time when the machine sent samples.
Item {
    id: root
    required property CardioWorkoutSummaryModel model

    implicitWidth: 400
    implicitHeight: column.implicitHeight

    Column {
        id: column
        x: 8
        width: root.width - 16
        topPadding: 16

        Grid {
            id: cards
            objectName: "cardioCards"
            width: parent.width
            columns: 2
            columnSpacing: 8
            rowSpacing: 8
            Repeater {
                model: root.model.cards
                delegate: MetricStatCard {
                    required property var modelData
                    width: (cards.width - cards.columnSpacing) / 2
                    compact: true
                    label: modelData.label
                    value: modelData.value
                    unit: modelData.unit
                    icon: modelData.icon
                    metric: modelData.metric
                }
            }
        }
        Item { width: 1; height: 32 }
        Repeater {
            model: root.model.charts
            delegate: Column {
                id: chartItem
                required property var modelData
                width: column.width
                FtmsWorkoutChart {
                    objectName: "cardioChart"
                    width: parent.width
                    chart: chartItem.modelData.model
                    title: chartItem.modelData.title
                    color: Theme.dark ? chartItem.modelData.darkColor : chartItem.modelData.lightColor
                    icon: chartItem.modelData.icon
                }
                Item { width: 1; height: 32 }
            }
        }
    }
}
