import QtQuick
import Movara.Shared

// One measured value of a cardio session with its label, unit and icon, coloured by the kind of metric:
// a row in the compact form (live grids, summaries), a centred column in the full form (metric sheets).
MyCard {
    id: root
    required property string label
    required property string value
    property string unit: ""
    // A Material icon name.
    required property string icon
    // One of MetricColors' kinds.
    required property int metric
    property bool compact: false

    readonly property color metricColor: MetricColors.color(root.metric, Theme.dark)

    elevation: 0
    margin: 0
    radius: root.compact ? 18 : undefined
    implicitWidth: root.compact ? compactRow.implicitWidth + 24 : fullColumn.implicitWidth + 32
    implicitHeight: root.compact ? compactRow.implicitHeight + 24 : fullColumn.implicitHeight + 48

    Row {
        id: compactRow
        visible: root.compact
        x: 12
        y: 12
        spacing: 12

        Rectangle {
            objectName: "iconBox"
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            radius: 8
            color: Qt.rgba(root.metricColor.r, root.metricColor.g, root.metricColor.b, 0.15)
            MaterialIcon { anchors.centerIn: parent; name: root.icon; size: 20; color: root.metricColor }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            Text {
                objectName: "label"
                text: root.label
                font.family: Theme.bodySmall.font.family
                font.pixelSize: Theme.bodySmall.font.pixelSize
                font.weight: Font.Medium
                color: Theme.hintText
            }
            Row {
                spacing: 4
                Text {
                    objectName: "value"
                    anchors.baseline: compactUnit.baseline
                    text: root.value
                    font.family: Theme.titleLarge.font.family
                    font.pixelSize: Theme.titleLarge.font.pixelSize
                    font.weight: Font.Bold
                    color: root.metricColor
                }
                Text {
                    id: compactUnit
                    objectName: "unit"
                    visible: root.unit !== ""
                    text: root.unit
                    font: Theme.bodyMedium.font
                    color: Theme.textAlpha
                }
            }
        }
    }

    Column {
        id: fullColumn
        visible: !root.compact
        x: 16
        y: 24
        width: root.width - 32
        spacing: 0

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            Rectangle {
                objectName: "fullIconBox"
                anchors.verticalCenter: parent.verticalCenter
                width: 52
                height: 52
                radius: 12
                color: Qt.rgba(root.metricColor.r, root.metricColor.g, root.metricColor.b, 0.15)
                MaterialIcon { anchors.centerIn: parent; name: root.icon; size: 28; color: root.metricColor }
            }
            Text {
                objectName: "fullLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: root.label
                font.family: Theme.titleLarge.font.family
                font.pixelSize: Theme.titleLarge.font.pixelSize
                font.weight: Font.Bold
                color: Theme.text
            }
        }
        Item { width: 1; height: 16 }
        Text {
            objectName: "fullValue"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.value
            font.family: Theme.displayLarge.font.family
            font.pixelSize: 56
            font.weight: Font.Bold
            color: root.metricColor
        }
        Text {
            objectName: "fullUnit"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.unit !== ""
            text: root.unit
            font.family: Theme.titleLarge.font.family
            font.pixelSize: Theme.titleLarge.font.pixelSize
            font.weight: Font.Medium
            color: Theme.textAlpha
        }
    }
}
