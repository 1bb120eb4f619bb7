import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.WorkoutLogPage

// The log of one performed workout as a page: an app bar titled for the occasion, the log in the
// responsive column, and after finishing a workout a Done bar at the bottom and a confetti burst.
Page {
    id: root
    objectName: "workoutLogPage"
    required property WorkoutLogViewModel model

    background: Rectangle { color: Theme.background00 }

    header: ToolBar {
        objectName: "workoutLogAppBar"
        visible: root.model.showAppBar
        height: visible ? implicitHeight : 0
        Material.background: Theme.appBarBackground
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "workoutLogBack"
                contentItem: MaterialIcon { name: "arrow_back"; size: 24; color: Theme.text }
                onClicked: root.model.close()
            }
            Text {
                objectName: "workoutLogTitle"
                Layout.fillWidth: true
                text: root.model.title
                font: Theme.titleLarge.font
                color: Theme.text
                elide: Text.ElideRight
            }
        }
    }

    footer: Rectangle {
        objectName: "doneBar"
        visible: root.model.isAfterWorkout
        height: visible ? doneButton.implicitHeight + 24 : 0
        color: Theme.background00
        KitFilledButton {
            id: doneButton
            objectName: "doneButton"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
            text: root.model.doneText
            font.pixelSize: 16
            onClicked: root.model.close()
        }
    }

    ResponsiveContainer {
        id: column
        anchors.fill: parent
        // The container sets the log's width; its height is the page's.
        WorkoutLog { height: column.height; model: root.model }
    }

    Loader {
        objectName: "confetti"
        anchors.fill: parent
        active: root.model.isAfterWorkout
        source: "parts/WorkoutLogConfetti.qml"
    }
}
