import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.RoutinePage

// The fitness machine panel: the machine scan while none is connected, else the connected machine with its
// capabilities and a disconnect button. It scans only while it is on screen.
Item {
    id: root
    objectName: "deviceConnection"
    // Tests hand in a panel model over a fake machine; the page uses the process-wide holder.
    property FollowAlongDeviceConnection model: ownModel

    implicitHeight: root.model.connected ? connectedRow.implicitHeight : scanSlot.implicitHeight

    FollowAlongDeviceConnection { id: ownModel }
    Binding { target: root.model; property: "shown"; value: root.visible }
    Component.onDestruction: root.model.shown = false

    DeviceConnectionWidget {
        id: scanSlot
        objectName: "machineScan"
        visible: !root.model.connected
        width: root.width
        model: root.model.scanView
    }

    Rectangle {
        id: connectedRow
        objectName: "connectedDevice"
        visible: root.model.connected
        width: root.width
        implicitHeight: rowContent.implicitHeight + 2 * Theme.spacing.m
        radius: 12
        color: Qt.alpha(Theme.primaryAccent, 0.08)
        border.color: Qt.alpha(Theme.primaryAccent, 0.4)
        border.width: 1

        Row {
            id: rowContent
            x: Theme.spacing.m
            y: Theme.spacing.m
            width: parent.width - 2 * Theme.spacing.m
            spacing: 12
            MaterialIcon {
                name: "bluetooth_connected"
                size: 22
                color: Theme.primaryAccent
                anchors.verticalCenter: parent.verticalCenter
            }
            Column {
                width: parent.width - 22 - disconnectButton.width - 2 * parent.spacing
                anchors.verticalCenter: parent.verticalCenter
                Label {
                    objectName: "connectedDeviceName"
                    width: parent.width
                    text: root.model.deviceName
                    textFormat: Text.PlainText
                    font.pointSize: 15
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: Theme.text
                }
                Item { width: 1; height: 2; visible: machineTypeLabel.visible }
                Label {
                    id: machineTypeLabel
                    visible: root.model.machineType.length > 0
                    text: root.model.machineType
                    font.pointSize: 12
                    color: Theme.mutedText
                }
                Item { width: 1; height: 6; visible: badges.visible }
                Flow {
                    id: badges
                    objectName: "capabilityBadges"
                    visible: root.model.capabilityBadges.length > 0
                    width: parent.width
                    spacing: 6
                    Repeater {
                        model: root.model.capabilityBadges
                        delegate: Rectangle {
                            required property string modelData
                            readonly property string text: modelData
                            objectName: "capabilityBadge"
                            width: badgeText.implicitWidth + 12
                            height: badgeText.implicitHeight + 4
                            radius: 4
                            color: Qt.alpha(Theme.mutedText, 0.1)
                            Label {
                                id: badgeText
                                anchors.centerIn: parent
                                text: parent.modelData
                                font.pointSize: 11
                                color: Theme.mutedText
                            }
                        }
                    }
                }
            }
            RoundButton {
                id: disconnectButton
                objectName: "disconnectButton"
                flat: true
                anchors.verticalCenter: parent.verticalCenter
                ToolTip.visible: hovered
                ToolTip.text: Texts.app.cardioWorkout.disconnect_
                contentItem: MaterialIcon { name: "close"; size: Theme.sizes.iconMedium; color: Theme.text }
                onClicked: root.model.disconnect()
            }
        }
    }
}
