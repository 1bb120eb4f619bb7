import QtQuick
import Movara.Shared
import Movara.WorkoutLogSections

// One measured value of a cardio summary: icon, label, and the value with its unit in the metric's colour.
MyCard {
    id: root
    required property var card

    readonly property color metricColor: ({
        duration: Theme.primaryAccent, distance: "#00BCD4", power: "#FF9800", speed: "#9C27B0", cadence: "#2196F3"
    })[root.card.metricColor] ?? Theme.primaryAccent

    implicitHeight: 64

    Row {
        x: 12
        y: 12
        spacing: 12
        Rectangle {
            width: 40
            height: 40
            radius: 10
            color: Qt.rgba(root.metricColor.r, root.metricColor.g, root.metricColor.b, 0.15)
            MaterialIcon { anchors.centerIn: parent; name: root.card.icon; size: 22; color: root.metricColor }
        }
        Column {
            Text {
                objectName: "cardLabel"
                text: root.card.label
                font: Theme.bodySmall.font
                color: Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.5)
            }
            Row {
                spacing: 4
                Text {
                    objectName: "cardValue"
                    text: root.card.value
                    font.pixelSize: Theme.titleLarge.font.pixelSize
                    font.bold: true
                    color: root.metricColor
                }
                Text {
                    anchors.baseline: parent.children[0].baseline
                    text: root.card.unit
                    font: Theme.bodyMedium.font
                    color: Theme.textAlpha
                }
            }
        }
    }
}
