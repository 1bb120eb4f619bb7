import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.FollowAlongVideoPlayerPage

// Every live reading of the machine in a sheet from the bottom, with the machine's name and Disconnect.
KitDrawer {
    id: root
    objectName: "metricGridSheet"
    required property MetricPillOverlayModel model

    edge: Qt.BottomEdge
    width: parent ? parent.width : implicitWidth
    height: Math.min(content.implicitHeight + 32, parent ? parent.height * 0.9 : content.implicitHeight + 32)
    background: Rectangle { color: "#1c1c1e"; radius: 16 }

    Connections {
        target: root.model
        function onSheetCloseRequested() { root.close() }
    }

    Column {
        id: content
        x: 16
        y: 16
        width: root.width - 32
        spacing: 12
        Item {
            width: parent.width
            height: 40
            Text {
                objectName: "sheetTitle"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 48
                elide: Text.ElideRight
                text: root.model.sheetTitle
                color: "white"
                font.pixelSize: 18
                font.bold: true
            }
            RoundButton {
                objectName: "closeMetricSheet"
                flat: true
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                contentItem: MaterialIcon { name: "close"; size: 22; color: "white" }
                onClicked: root.close()
            }
        }
        Text {
            visible: root.model.machineType.length > 0
            text: root.model.machineType
            color: Qt.rgba(1, 1, 1, 0.6)
            font.pixelSize: 13
        }
        // Three cards a row where the sheet is wide, two on a phone; each as tall as its reading needs, so
        // that all six stand in the sheet together.
        Grid {
            id: cards
            columns: width >= 840 ? 3 : 2
            spacing: 12
            width: parent.width
            readonly property real cellWidth: (width - (columns - 1) * spacing) / columns
            Repeater {
                model: root.model.sheetMetrics
                delegate: MetricStatCard {
                    required property var modelData
                    objectName: "metricCard"
                    width: cards.cellWidth
                    height: implicitHeight
                    label: modelData.label
                    value: modelData.value
                    unit: modelData.unit
                    icon: modelData.icon
                    metric: modelData.metric
                }
            }
        }
        Button {
            objectName: "disconnectMachine"
            flat: true
            enabled: !root.model.disconnecting
            icon.source: ""
            contentItem: Row {
                spacing: 8
                MaterialIcon { name: "bluetooth_disabled"; size: 20; color: "white"; anchors.verticalCenter: parent.verticalCenter }
                Text { text: Texts.app.cardioWorkout.disconnect_; color: "white"; font.pixelSize: 15; anchors.verticalCenter: parent.verticalCenter }
            }
            onClicked: root.model.disconnect()
        }
    }
}
