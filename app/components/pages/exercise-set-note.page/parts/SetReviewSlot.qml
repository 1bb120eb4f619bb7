import QtQuick
import Movara.Shared

// A place of the page kept for views still to come: it shows which change brings them and takes no room
// in a finished layout's flow beyond one line.
Rectangle {
    id: root
    required property string comesWith

    implicitHeight: label.implicitHeight + 16
    radius: Theme.cornerRadius
    color: "transparent"
    border.color: Theme.faintText
    border.width: 1
    Text {
        id: label
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 8 }
        text: root.comesWith
        wrapMode: Text.WordWrap
        font: Theme.bodySmall.font
        color: Theme.mutedText
    }
}
