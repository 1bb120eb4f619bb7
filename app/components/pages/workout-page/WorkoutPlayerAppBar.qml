import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.WorkoutPage

// The top row of the running workout: the way back, the time since the start, the share of sets done and
// the settings.
Rectangle {
    id: root
    required property WorkoutPlayerAppBarViewModel model
    property bool showMenuButton: false
    /// The host closes itself on the menu button (the pager route back to the overview) instead of the
    /// App's router going back.
    property bool hostGoesBack: false
    signal backRequested()

    color: Theme.background00
    implicitHeight: 48

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 0

        ToolButton {
            objectName: "menuButton"
            visible: root.showMenuButton
            implicitHeight: 40
            padding: 0
            contentItem: MaterialIcon { name: "menu"; size: Theme.sizes.iconMedium; color: Theme.text }
            onClicked: root.hostGoesBack ? root.backRequested() : root.model.goBack()
        }
        Item { implicitWidth: 8 }
        Text {
            objectName: "elapsedTime"
            text: root.model.elapsedTimeText
            font.pixelSize: 16
            font.weight: Font.DemiBold
            color: Theme.text
        }
        Item { Layout.fillWidth: true }
        Rectangle {
            objectName: "progressTrack"
            implicitWidth: 70
            implicitHeight: 10
            radius: 4
            color: Theme.foreground
            Rectangle {
                objectName: "progressBar"
                width: parent.width * root.model.progress
                height: parent.height
                radius: 4
                color: root.model.progressComplete ? Theme.success : Theme.primaryAccent
            }
        }
        Item { implicitWidth: 8 }
        ToolButton {
            objectName: "settingsButton"
            contentItem: MaterialIcon { name: "settings"; size: Theme.sizes.iconMedium; color: Theme.text }
            onClicked: root.model.openSettings()
        }
    }
}
