import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.CardioWorkoutPage

// Whether a machine is connected, in the form it had when the dialog opened, with Disconnect or Scan Again.
KitPageDialog {
    id: root
    required property CardioWorkoutPageViewModel model
    property var status: ({})
    signal capabilitiesRequested()

    function openNow() {
        root.status = root.model.bluetoothStatus()
        root.open()
    }

    objectName: "bluetoothStatusDialog"
    width: Math.min(400, parent ? parent.width - 32 : 400)

    header: RowLayout {
        spacing: Theme.spacing.s
        Item { implicitWidth: Theme.spacing.m }
        MaterialIcon {
            name: root.status.connected ? "bluetooth_connected" : "bluetooth_disabled"
            color: root.status.connected ? Theme.success : Theme.mutedText
        }
        Label {
            objectName: "bluetoothStatusTitle"
            Layout.fillWidth: true
            topPadding: Theme.spacing.m
            bottomPadding: Theme.spacing.s
            text: root.status.connected ? Texts.app.cardioWorkout.bluetoothConnected : Texts.app.cardioWorkout.bluetoothNotConnected
            font: Theme.titleMedium.font
            color: Theme.text
        }
    }

    contentItem: ColumnLayout {
        spacing: Theme.spacing.s
        Label { visible: root.status.connected === true; text: root.status.deviceName || ""; font.bold: true; color: Theme.text }
        Label { visible: root.status.connected === true && !!root.status.machineType; text: root.status.machineType || ""; color: Theme.mutedText }
        Button {
            objectName: "openCapabilities"
            visible: root.status.connected === true && root.status.hasCapabilities === true
            flat: true
            text: Texts.app.cardioWorkout.deviceCapabilities
            onClicked: {
                root.close()
                root.capabilitiesRequested()
            }
        }
        Label { visible: root.status.connected !== true; text: Texts.app.cardioWorkout.noFtmsDevice; color: Theme.text }
        Label {
            visible: root.status.connected !== true
            text: Texts.app.cardioWorkout.trackManually
            font: Theme.bodySmall.font
            color: Theme.mutedText
        }
    }

    footer: Row {
        layoutDirection: Qt.RightToLeft
        spacing: Theme.spacing.s
        padding: Theme.spacing.m
        KitDialogButton {
            objectName: "disconnectMachine"
            visible: root.status.connected === true
            buttonStyle: DialogButtonStyle.FilledDestructive
            text: Texts.app.cardioWorkout.disconnect_
            onClicked: {
                root.model.disconnectMachine()
                root.close()
            }
        }
        KitDialogButton {
            objectName: "dialogScanAgain"
            visible: root.status.connected !== true
            buttonStyle: DialogButtonStyle.FilledAccent
            text: Texts.app.cardioWorkout.scanAgain
            onClicked: {
                root.close()
                root.model.scanAgain()
            }
        }
        KitDialogButton {
            objectName: "closeBluetoothStatus"
            buttonStyle: DialogButtonStyle.Neutral
            text: Texts.app.general.close
            onClicked: root.close()
        }
    }
}
