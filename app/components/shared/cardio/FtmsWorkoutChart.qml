import QtQuick
import QtQuick.Shapes
import Movara.Shared

// One metric of a finished cardio workout over time, as a card with the metric's icon and title above a
// line chart. Touching the chart shows the time and value of the nearest sample.
MyCard {
    id: root
    required property FtmsWorkoutChartModel chart
    required property string title
    required property color color
    // A Material icon name.
    required property string icon

    radius: 18
    implicitHeight: content.implicitHeight + 40

    Column {
        id: content
        x: 20
        y: 20
        width: root.width - 40
        spacing: 20

        Row {
            width: parent.width
            spacing: 12
            Rectangle {
                id: iconTile
                width: 44
                height: 44
                radius: 10
                color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.15)
                MaterialIcon { anchors.centerIn: parent; name: root.icon; size: 24; color: root.color }
            }
            Text {
                objectName: "chartTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - iconTile.width - 12
                text: root.title
                font.family: Theme.titleLarge.font.family
                font.pixelSize: Theme.titleLarge.font.pixelSize
                font.weight: 700
                color: Theme.text
                elide: Text.ElideRight
            }
        }

        Item {
            id: chartArea
            width: parent.width
            height: 300

            Text {
                objectName: "noDataPoints"
                anchors.centerIn: parent
                visible: root.chart.isEmpty
                text: root.chart.emptyText
                font: Theme.bodyMedium.font
                color: Theme.textAlpha
            }

            Item {
                id: plotArea
                objectName: "plotArea"
                visible: !root.chart.isEmpty
                x: 44
                width: chartArea.width - x - 8
                height: chartArea.height - 22

                Repeater {
                    objectName: "verticalGrid"
                    model: root.chart.xTicks
                    delegate: Rectangle {
                        required property var modelData
                        x: root.chart.pixelOf(modelData.position, 0, plotArea.width, plotArea.height).x
                        width: 1
                        height: plotArea.height
                        color: Theme.faintText
                        opacity: 0.35
                    }
                }
                Repeater {
                    objectName: "horizontalGrid"
                    model: root.chart.yTicks
                    delegate: Rectangle {
                        required property var modelData
                        y: root.chart.pixelOf(0, modelData.position, plotArea.width, plotArea.height).y
                        width: plotArea.width
                        height: 1
                        color: Theme.faintText
                        opacity: 0.35
                    }
                }
                Repeater {
                    objectName: "bottomLabels"
                    model: root.chart.xTicks
                    delegate: Text {
                        required property var modelData
                        x: root.chart.pixelOf(modelData.position, 0, plotArea.width, plotArea.height).x - width / 2
                        y: plotArea.height + 8
                        text: modelData.label
                        font.pixelSize: 10
                        color: Theme.textAlpha
                    }
                }
                Repeater {
                    objectName: "leftLabels"
                    model: root.chart.yTicks
                    delegate: Text {
                        required property var modelData
                        x: -width - 6
                        y: root.chart.pixelOf(0, modelData.position, plotArea.width, plotArea.height).y - height / 2
                        text: modelData.label
                        font.pixelSize: 10
                        color: Theme.textAlpha
                    }
                }

                Shape {
                    objectName: "line"
                    anchors.fill: parent
                    ShapePath {
                        strokeWidth: -1
                        fillGradient: LinearGradient {
                            x1: 0; y1: 0; x2: 0; y2: plotArea.height
                            GradientStop { position: 0; color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.4) }
                            GradientStop { position: 0.5; color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.1) }
                            GradientStop { position: 1; color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0) }
                        }
                        PathPolyline { path: root.chart.area(plotArea.width, plotArea.height) }
                    }
                    ShapePath {
                        strokeColor: root.color
                        strokeWidth: 3
                        capStyle: ShapePath.RoundCap
                        joinStyle: ShapePath.RoundJoin
                        fillColor: "transparent"
                        PathPolyline { path: root.chart.plot(plotArea.width, plotArea.height) }
                    }
                }

                MouseArea {
                    id: touch
                    objectName: "touchArea"
                    property int touched: -1
                    anchors.fill: parent
                    hoverEnabled: true
                    onPressed: (mouse) => touch.touched = root.chart.nearestPoint(mouse.x, plotArea.width)
                    onPositionChanged: (mouse) => touch.touched = root.chart.nearestPoint(mouse.x, plotArea.width)
                    onExited: touch.touched = -1
                }

                Rectangle {
                    objectName: "tooltip"
                    readonly property point at: touch.touched < 0 ? Qt.point(0, 0)
                        : root.chart.plot(plotArea.width, plotArea.height)[touch.touched]
                    visible: touch.touched >= 0
                    x: Math.max(0, Math.min(plotArea.width - width, at.x - width / 2))
                    y: Math.max(0, at.y - height - 10)
                    width: tooltipText.implicitWidth + 16
                    height: tooltipText.implicitHeight + 12
                    radius: 6
                    color: Qt.rgba(0.15, 0.15, 0.18, 0.9)
                    Text {
                        id: tooltipText
                        objectName: "tooltipText"
                        anchors.centerIn: parent
                        text: root.chart.tooltipText(touch.touched)
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: 12
                        font.weight: 700
                        color: "white"
                    }
                }
            }
        }
    }
}
