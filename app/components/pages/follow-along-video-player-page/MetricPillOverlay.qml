import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.FollowAlongVideoPlayerPage

// The fitness machine in the player's top bar: Connect opens the machine picker, Connecting… waits for the
// first reading, then two or three live readings whose tap opens all of them.
Item {
    id: root
    objectName: "metricPillOverlay"
    // Tests hand in a model over a fake machine; the player uses the process-wide holder.
    property MetricPillOverlayModel model: ownModel

    implicitWidth: pill.width
    implicitHeight: pill.height

    MetricPillOverlayModel { id: ownModel }

    Rectangle {
        id: pill
        objectName: "metricPill"
        width: pillRow.implicitWidth + 32
        height: 42
        radius: height / 2
        color: Qt.rgba(0, 0, 0, root.model.face === MetricPillOverlayModel.Metrics ? 0.65 : 0.55)

        Row {
            id: pillRow
            anchors.centerIn: parent
            spacing: 8
            MaterialIcon {
                visible: root.model.face === MetricPillOverlayModel.Connect
                anchors.verticalCenter: parent.verticalCenter
                name: "bluetooth_searching"
                size: 20
                color: "lightgrey"
            }
            BusyIndicator {
                visible: root.model.face === MetricPillOverlayModel.Connecting
                running: visible
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                Material.accent: "lightgrey"
            }
            Text {
                objectName: "pillText"
                visible: root.model.face !== MetricPillOverlayModel.Metrics
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.face === MetricPillOverlayModel.Connect ? Texts.app.followAlongPlayer.connect_ : Texts.app.followAlongPlayer.connecting
                color: "lightgrey"
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
            Repeater {
                model: root.model.face === MetricPillOverlayModel.Metrics ? root.model.pillMetrics : []
                delegate: Row {
                    id: metricSlot
                    required property var modelData
                    required property int index
                    spacing: 8
                    Rectangle {
                        objectName: "metricSeparator"
                        visible: metricSlot.index > 0
                        anchors.verticalCenter: parent.verticalCenter
                        width: 1
                        height: 18
                        color: Qt.rgba(1, 1, 1, 0.25)
                    }
                    InlineMetric {
                        objectName: "inlineMetric"
                        anchors.verticalCenter: parent.verticalCenter
                        icon: metricSlot.modelData.icon
                        value: metricSlot.modelData.value
                        unit: metricSlot.modelData.unit
                        metric: metricSlot.modelData.metric
                    }
                }
            }
        }
        MouseArea {
            objectName: "metricPillTap"
            anchors.fill: parent
            enabled: root.model.face !== MetricPillOverlayModel.Connecting
            onClicked: root.model.face === MetricPillOverlayModel.Connect ? picker.open() : grid.open()
        }
    }

    DevicePickerSheet { id: picker; parent: Overlay.overlay }
    MetricGridSheet { id: grid; parent: Overlay.overlay; model: root.model }
}
