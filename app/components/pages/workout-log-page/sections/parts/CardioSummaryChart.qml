import QtQuick
import QtQuick.Shapes
import Movara.Shared
import Movara.WorkoutLogSections

// One metric of a cardio summary over the workout's samples, in the order they were stored: the header
// with the metric's icon and title, the line and the value axis's top and bottom labels.
MyCard {
    id: root
    required property cardioChartLook chart

    readonly property color lineColor: Theme.dark ? root.chart.darkColor : root.chart.lightColor
    readonly property var values: root.chart.values
    readonly property real axisTopValue: Math.max(10, Math.ceil(1.2 * Math.max(0, ...root.values)))

    radius: 18
    implicitHeight: 20 + 44 + 20 + 300 + 20

    Row {
        x: 20
        y: 20
        spacing: 12
        Rectangle {
            width: 44
            height: 44
            radius: 10
            color: Qt.rgba(root.lineColor.r, root.lineColor.g, root.lineColor.b, 0.15)
            MaterialIcon { anchors.centerIn: parent; name: root.chart.icon; size: 24; color: root.lineColor }
        }
        Text {
            objectName: "chartTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: root.chart.title
            font.pixelSize: Theme.titleLarge.font.pixelSize
            font.weight: Font.Bold
            color: Theme.text
        }
    }

    Item {
        id: plot
        x: 20
        y: 84
        width: root.width - 40
        height: 300

        Text {
            objectName: "axisTop"
            text: root.chart.axisLabel(root.axisTopValue)
            font.pixelSize: 10
            color: Theme.text
        }
        Text {
            anchors.bottom: parent.bottom
            text: root.chart.axisLabel(0)
            font.pixelSize: 10
            color: Theme.text
        }
        Shape {
            x: 36
            width: plot.width - 36
            height: plot.height
            ShapePath {
                strokeColor: root.lineColor
                strokeWidth: 3
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathPolyline {
                    path: root.values.map((v, i) => Qt.point(
                        root.values.length > 1 ? i * (plot.width - 36) / (root.values.length - 1) : 0,
                        plot.height - plot.height * v / root.axisTopValue))
                }
            }
        }
    }
}
