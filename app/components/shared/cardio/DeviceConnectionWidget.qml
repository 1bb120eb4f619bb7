import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared

// The machine scan: its state, the machines found with the chosen one marked, and Scan while none runs.
// Machine names come off the radio, so they are shown as plain text only.
ColumnLayout {
    id: root
    required property DeviceConnectionViewModel model

    spacing: Theme.spacing.s

    RowLayout {
        spacing: Theme.spacing.s
        Label {
            text: Texts.app.cardioWorkout.connectToDevice
            font: Theme.titleSmall.font
            color: Theme.text
        }
        Rectangle {
            implicitWidth: optionalTag.implicitWidth + 2 * Theme.spacing.xs
            implicitHeight: optionalTag.implicitHeight + Theme.spacing.xxs
            radius: 4
            color: Qt.alpha(Theme.mutedText, 0.12)
            Label {
                id: optionalTag
                anchors.centerIn: parent
                text: Texts.app.cardioWorkout.optional
                font: Theme.labelSmall.font
                color: Theme.mutedText
            }
        }
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: panel.implicitHeight + 2 * Theme.spacing.m
        radius: 12
        color: Qt.alpha(Theme.primaryAccent, 0.04)

        ColumnLayout {
            id: panel
            x: Theme.spacing.m
            y: Theme.spacing.m
            width: parent.width - 2 * Theme.spacing.m
            spacing: Theme.spacing.s

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing.s
                MaterialIcon { name: "bluetooth"; size: Theme.sizes.iconMedium; color: Theme.primaryAccent }
                Label {
                    Layout.fillWidth: true
                    text: Texts.app.cardioWorkout.bluetoothDevices
                    font: Theme.labelLarge.font
                    color: Theme.text
                }
                Button {
                    objectName: "scanButton"
                    visible: root.model.canScan
                    flat: true
                    text: Texts.app.cardioWorkout.scan
                    leftPadding: Theme.spacing.s
                    contentItem: Row {
                        spacing: Theme.spacing.xs
                        MaterialIcon {
                            name: "refresh"
                            size: Theme.sizes.iconSmall
                            color: Theme.primaryAccent
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Label {
                            text: Texts.app.cardioWorkout.scan
                            color: Theme.primaryAccent
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                    onClicked: root.model.scan()
                }
            }

            Rectangle {
                objectName: "scanError"
                visible: root.model.body === DeviceConnectionViewModel.Error
                Layout.fillWidth: true
                implicitHeight: errorRow.implicitHeight + 2 * Theme.spacing.s
                radius: 8
                color: Qt.alpha(Theme.error, 0.1)
                RowLayout {
                    id: errorRow
                    x: Theme.spacing.s
                    y: Theme.spacing.s
                    width: parent.width - 2 * Theme.spacing.s
                    spacing: Theme.spacing.s
                    MaterialIcon { name: "error_outline"; size: Theme.sizes.iconMedium; color: Theme.error }
                    Label {
                        objectName: "scanErrorText"
                        Layout.fillWidth: true
                        text: root.model.errorText
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: Theme.error
                    }
                }
            }

            RowLayout {
                objectName: "scanningIndicator"
                visible: root.model.body === DeviceConnectionViewModel.Scanning
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.spacing.s
                BusyIndicator { running: parent.visible; implicitWidth: Theme.sizes.spinner; implicitHeight: Theme.sizes.spinner }
                Label { text: Texts.app.cardioWorkout.scanning; color: Theme.text }
            }

            ColumnLayout {
                visible: root.model.body === DeviceConnectionViewModel.Results
                Layout.fillWidth: true
                spacing: Theme.spacing.s
                Repeater {
                    model: root.model.results
                    delegate: DeviceTile {
                        required property var modelData
                        Layout.fillWidth: true
                        deviceId: modelData.deviceId
                        name: modelData.name
                        chosen: modelData.chosen
                        onTapped: root.model.choose(deviceId)
                    }
                }
                RowLayout {
                    objectName: "scanningForMore"
                    visible: root.model.scanningForMore
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.spacing.s
                    BusyIndicator {
                        running: parent.visible
                        implicitWidth: Theme.sizes.iconMedium
                        implicitHeight: Theme.sizes.iconMedium
                    }
                    Label {
                        text: Texts.app.cardioWorkout.scanningForMoreDevices
                        font: Theme.bodySmall.font
                        color: Theme.mutedText
                    }
                }
            }

            ColumnLayout {
                objectName: "nothingFound"
                visible: root.model.body === DeviceConnectionViewModel.NothingFound
                Layout.fillWidth: true
                spacing: Theme.spacing.xs
                MaterialIcon {
                    Layout.alignment: Qt.AlignHCenter
                    name: "bluetooth_searching"
                    size: Theme.sizes.iconLarge
                    color: Theme.mutedText
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: Texts.app.cardioWorkout.noDevicesFoundShort
                    color: Theme.mutedText
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: Texts.app.cardioWorkout.deviceInPairingModeHint
                    font: Theme.bodySmall.font
                    color: Theme.mutedText
                }
            }
        }
    }
}
