import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.WorkoutPage

// The sensor's connection around a chart or the game: the content while connected, a spinner while
// connecting, else "Tavik not connected" with a button that connects.
Item {
    id: root
    required property BaseExercisePlayerTavikPageViewModel model
    default property alias content: connectedArea.data

    Item {
        id: connectedArea
        objectName: "tavikConnected"
        anchors.fill: parent
        visible: root.model.connection === "connected"
    }
    Column {
        objectName: "tavikConnecting"
        anchors.centerIn: parent
        visible: root.model.connection === "connecting"
        spacing: 16
        BusyIndicator { anchors.horizontalCenter: parent.horizontalCenter; running: parent.visible }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.workout.tavik.connecting
            font: Theme.bodyMedium.font
            color: Theme.text
        }
    }
    Column {
        objectName: "tavikNotConnected"
        anchors.centerIn: parent
        visible: root.model.connection === "disconnected"
        spacing: 16
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.workout.tavik.notConnected
            font: Theme.bodyMedium.font
            color: Theme.text
        }
        Text {
            objectName: "tavikConnectionError"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, root.width - 32)
            visible: text.length > 0
            text: root.model.connectionError
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: Theme.bodySmall.font
            color: Theme.error
        }
        KitFilledButton {
            objectName: "tavikConnect"
            anchors.horizontalCenter: parent.horizontalCenter
            tonal: true
            text: Texts.workout.tavik.connect_
            onClicked: root.model.connectSensor()
        }
    }
}
