import QtQuick
import Movara.Shared

// One live reading in the pill: icon, value in even-width digits and the smaller unit.
Row {
    id: root
    required property string icon
    required property string value
    required property string unit
    required property int metric

    spacing: 4
    MaterialIcon {
        anchors.verticalCenter: parent.verticalCenter
        name: root.icon
        size: 16
        color: MetricColors.color(root.metric, true)
    }
    Text {
        objectName: "metricValue"
        anchors.verticalCenter: parent.verticalCenter
        text: root.value
        color: "white"
        font.pixelSize: 15
        font.bold: true
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.unit
        color: Qt.rgba(1, 1, 1, 0.7)
        font.pixelSize: 11
    }
}
