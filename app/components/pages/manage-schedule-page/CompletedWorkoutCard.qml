import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts

// The card of a workout finished on the day: its name, finishing time and duration; a tap opens its log.
MyCard {
    id: root
    required property string name
    required property string finishedText
    required property string durationText
    readonly property color strong: Theme.colorForBackground(Theme.success)
    readonly property color soft: Qt.rgba(root.strong.r, root.strong.g, root.strong.b, 0.7)

    color: Theme.success
    radius: 20
    tappable: true
    implicitHeight: row.implicitHeight + 8

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 4
        anchors.bottomMargin: 4
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text { text: Texts.app.workoutLogPage.finishedWorkout; font: Theme.bodyMedium.font; color: root.soft }
            Text { objectName: "completedWorkoutName"; Layout.fillWidth: true; text: root.name; font: Theme.titleMedium.font; color: root.strong; elide: Text.ElideRight }
            Row {
                spacing: 4
                MaterialIcon { name: "calendar_today"; size: 16; color: root.soft; anchors.verticalCenter: parent.verticalCenter }
                Text { objectName: "completedWorkoutFinished"; text: root.finishedText; font: Theme.bodySmall.font; color: root.soft }
                Item { width: 12; height: 1 }
                MaterialIcon { visible: root.durationText.length > 0; name: "timer"; size: 16; color: root.soft; anchors.verticalCenter: parent.verticalCenter }
                Text { objectName: "completedWorkoutDuration"; visible: root.durationText.length > 0; text: root.durationText; font: Theme.bodySmall.font; color: root.soft }
            }
        }
        MaterialIcon { name: "chevron_right"; size: Theme.sizes.iconMedium; color: root.strong }
    }
}
