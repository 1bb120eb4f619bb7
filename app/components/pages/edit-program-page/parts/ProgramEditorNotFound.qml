import QtQuick
import Movara.Shared
import Movara.Texts

// The editor's answer to an id that names no program the user may edit.
Column {
    id: root
    objectName: "editProgramNotFound"
    spacing: Theme.spacing.s

    MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "error_outline"; size: 64; color: Theme.error }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: Texts.program.editProgramPage.notFound
        font: Theme.titleMedium.font
        color: Theme.text
    }
    Text {
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: Texts.program.editProgramPage.notFoundMessage
        font: Theme.bodyMedium.font
        color: Theme.mutedText
    }
}
