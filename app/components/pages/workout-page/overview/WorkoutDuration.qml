import QtQuick
import Movara.Shared

// The running time of a workout in a card.
Rectangle {
    id: root
    required property string text
    property color cardColor: Theme.background10

    objectName: "workoutDuration"
    implicitWidth: label.implicitWidth + 24
    implicitHeight: 48
    radius: 12
    color: root.cardColor
    Text {
        id: label
        anchors.centerIn: parent
        text: root.text
        font: Theme.titleMedium.font
        color: Theme.text
    }
}
