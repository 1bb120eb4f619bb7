import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.AiAssistantPage

// The workout assistant's button of an app bar: a spinner while the workout assistant answers, else its icon.
ToolButton {
    id: root
    property color color: Theme.text

    implicitWidth: 40
    implicitHeight: 40
    padding: 0
    ToolTip.visible: hovered
    ToolTip.text: Texts.workout.workoutOverview.workoutAssistant

    AIAssistantInstanceWatch {
        id: watch
        buttons: AIAssistantButtons
        instanceId: "workout-assistant"
    }

    contentItem: Item {
        BusyIndicator {
            objectName: "assistantIconLoading"
            anchors.centerIn: parent
            width: 24
            height: 24
            running: watch.isLoading
            visible: watch.isLoading
            Material.accent: root.color
        }
        MaterialIcon {
            objectName: "assistantIcon"
            anchors.centerIn: parent
            visible: !watch.isLoading
            name: "auto_awesome"
            size: 24
            color: root.color
        }
    }
}
