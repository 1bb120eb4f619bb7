import QtQuick
import Movara.Shared
import Movara.Texts

// Stands in for the program's lectures group until the lecture lists are built (the issue "Knowledge:
// lecture lists, lecture editor and viewer, AI bulk lecture creation" replaces it).
Rectangle {
    id: root
    objectName: "lecturesStandIn"
    implicitHeight: 120
    radius: Theme.cornerRadius
    color: Theme.background10
    Text {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacing.l
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: Texts.program.programPage.lecturesStandIn
        font: Theme.bodyMedium.font
        color: Theme.mutedText
    }
}
