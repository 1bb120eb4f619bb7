import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.CardioWorkoutPage

// The running cardio session: the machine's connection, pause and finish in the app bar; the scan, the
// machine's error or the session's content (resistance, interval, tiles, further readings) below.
Rectangle {
    id: root
    required property CardioWorkoutPageViewModel model
    objectName: "cardioWorkoutPage"
    color: Theme.background00
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primaryAccent

    ToolBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Material.background: Theme.appBarBackground
        RowLayout {
            anchors.fill: parent
            spacing: Theme.spacing.s
            ToolButton {
                objectName: "cardioBack"
                visible: root.StackView.index > 0
                contentItem: MaterialIcon { name: "arrow_back"; color: Theme.appBarForeground }
                onClicked: root.model.close()
            }
            Text {
                Layout.fillWidth: true
                leftPadding: Theme.spacing.m
                text: Texts.app.cardioWorkout.title
                font: Theme.appBarTitle.font
                color: Theme.appBarForeground
            }
            ToolButton {
                objectName: "bluetoothStatus"
                visible: root.model.hasSession
                ToolTip.text: root.model.connected ? Texts.app.cardioWorkout.connected : Texts.app.cardioWorkout.notConnected
                ToolTip.visible: hovered
                contentItem: MaterialIcon {
                    name: root.model.connected ? "bluetooth_connected" : "bluetooth_disabled"
                    color: root.model.connected ? Theme.success : Theme.appBarForeground
                }
                onClicked: bluetoothDialog.openNow()
            }
            Label {
                objectName: "pausedLabel"
                visible: root.model.paused
                text: Texts.app.cardioWorkout.paused
                color: Theme.appBarForeground
                font.bold: true
            }
            ToolButton {
                objectName: "pauseMachine"
                visible: root.model.showsPauseControl
                ToolTip.text: root.model.paused ? Texts.app.cardioWorkout.resumeDeviceWorkout : Texts.app.cardioWorkout.pauseDeviceWorkout
                ToolTip.visible: hovered
                contentItem: MaterialIcon { name: root.model.paused ? "play_circle" : "pause_circle"; color: Theme.appBarForeground }
                onClicked: root.model.togglePause()
            }
            ToolButton {
                objectName: "finishCardio"
                visible: root.model.hasSession
                contentItem: MaterialIcon { name: "done"; color: Theme.appBarForeground }
                onClicked: root.model.finish()
            }
        }
    }

    Item {
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }

        Column {
            objectName: "noSession"
            visible: root.model.body === CardioWorkoutPageViewModel.NoSession
            anchors.centerIn: parent
            spacing: Theme.spacing.m
            Label { text: Texts.app.cardioWorkout.noSession; color: Theme.text; anchors.horizontalCenter: parent.horizontalCenter }
            Button {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Texts.app.general.close
                onClicked: root.model.close()
            }
        }

        Column {
            objectName: "scanningState"
            visible: root.model.body === CardioWorkoutPageViewModel.Scanning
            anchors.centerIn: parent
            spacing: Theme.spacing.m
            BusyIndicator { anchors.horizontalCenter: parent.horizontalCenter; running: parent.visible }
            Label { text: Texts.app.cardioWorkout.scanning; color: Theme.text }
        }

        Column {
            objectName: "errorState"
            visible: root.model.body === CardioWorkoutPageViewModel.MachineError
            anchors.centerIn: parent
            width: Math.min(parent.width - 32, 400)
            spacing: Theme.spacing.m
            MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "error"; size: 64; color: Theme.error }
            Label {
                objectName: "machineError"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.model.errorText
                color: Theme.text
            }
            // The kit's filled button: the style's highlighted one draws a light label on no fill here.
            KitFilledButton {
                objectName: "scanAgain"
                anchors.horizontalCenter: parent.horizontalCenter
                text: Texts.app.cardioWorkout.scanAgain
                iconName: "refresh"
                onClicked: root.model.scanAgain()
            }
        }

        Flickable {
            id: scroller
            objectName: "cardioContent"
            visible: root.model.body === CardioWorkoutPageViewModel.Content
            anchors.fill: parent
            contentHeight: container.implicitHeight + 100
            clip: true

            ResponsiveContainer {
                id: container
                y: Theme.spacing.m
                width: scroller.width
                // The container sets the column's width; the sides' space is the column's own padding.
                Column {
                    id: column
                    readonly property real innerWidth: column.width - column.leftPadding - column.rightPadding
                    leftPadding: Theme.spacing.m
                    rightPadding: Theme.spacing.m
                    spacing: Theme.spacing.m

                    ResistanceControlCard {
                        visible: root.model.showsResistance
                        width: column.innerWidth
                        model: root.model
                    }
                    IntervalDisplayWidget {
                        visible: root.model.showsIntervals && root.model.intervalDisplay.shown
                        width: column.innerWidth
                        model: root.model.intervalDisplay
                    }
                    DraggableMetricsGrid {
                        width: column.innerWidth
                        model: root.model.metrics
                    }
                    Label {
                        text: Texts.app.cardioWorkout.dragToRearrange
                        font: Theme.bodySmall.font
                        color: Theme.mutedText
                    }
                    AdditionalDataBlock {
                        width: column.innerWidth
                        chips: root.model.additionalData
                    }
                }
            }
        }
    }

    BluetoothStatusDialog {
        id: bluetoothDialog
        model: root.model
        onCapabilitiesRequested: capabilitiesDialog.openWith(root.model.capabilityList())
    }
    DeviceCapabilitiesDialog { id: capabilitiesDialog }
}
