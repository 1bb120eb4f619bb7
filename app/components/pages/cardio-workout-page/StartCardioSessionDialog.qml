import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.CardioWorkoutPage

// The set-up of a cardio session: the machine, its kind and the interval program, and the start. Neither a
// machine nor an interval is needed to start.
Rectangle {
    id: root
    required property StartCardioSessionViewModel model
    objectName: "startCardioSessionPage"
    color: Theme.background00
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primaryAccent

    ToolBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Material.background: Theme.appBarBackground
        Row {
            anchors { left: parent.left; leftMargin: root.StackView.index > 0 ? 0 : Theme.spacing.m; verticalCenter: parent.verticalCenter }
            spacing: Theme.spacing.s
            ToolButton {
                objectName: "startCardioBack"
                visible: root.StackView.index > 0
                contentItem: MaterialIcon { name: "arrow_back"; color: Theme.appBarForeground }
                onClicked: root.StackView.view.router.back()
            }
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "directions_run"; color: Theme.primaryAccent }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.app.cardioWorkout.startCardioSession
                font: Theme.appBarTitle.font
                color: Theme.appBarForeground
            }
        }
    }

    // The editor is the page's scrolling list; the machine and its kind scroll above its rows.
    IntervalConfigurationWidget {
        id: editorList
        objectName: "startCardioScroller"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: startBar.top }
        editor: root.model.intervals
        hasRecent: root.model.hasRecent
        recentEntries: root.model.recentEntries
        onRecentChosen: index => root.model.chooseRecent(index)
        leading: Column {
            spacing: 24

            Row {
                objectName: "connectedMachine"
                visible: root.model.connected
                spacing: Theme.spacing.s
                MaterialIcon { name: "bluetooth_connected"; color: Theme.success }
                Label { text: root.model.connectedText; color: Theme.text; anchors.verticalCenter: parent.verticalCenter }
            }
            DeviceConnectionWidget {
                visible: !root.model.connected
                width: parent.width
                model: root.model.deviceConnection
            }
            WorkoutTypeSelectionWidget {
                width: parent.width
                types: root.model.cardioTypes
                selected: root.model.cardioType
                onChosen: type => root.model.chooseCardioType(type)
            }
        }
    }

    Item {
        id: startBar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 45 + 8
        Button {
            id: startButton
            objectName: "startSession"
            anchors { fill: parent; leftMargin: 8; rightMargin: 8; topMargin: 4; bottomMargin: 4 }
            text: Texts.app.cardioWorkout.startSession
            background: Rectangle {
                radius: Theme.shapes.pill
                color: Theme.success
                opacity: startButton.down ? 0.85 : startButton.hovered ? 0.93 : 1
            }
            contentItem: Item {
                Row {
                    anchors.centerIn: parent
                    spacing: 8
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: startButton.text
                        font.pixelSize: 16
                        font.weight: Font.DemiBold
                        font.capitalization: Font.AllUppercase
                        color: Theme.colorForBackground(Theme.success)
                    }
                    MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "play_arrow"; color: Theme.colorForBackground(Theme.success) }
                }
            }
            onClicked: root.model.startSession()
        }
    }
}
