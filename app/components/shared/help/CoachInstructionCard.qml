import QtQuick
import Movara.Shared

// A coach's note on an exercise, on a faint accent card.
MyCard {
    id: root
    required property string instruction

    color: Qt.alpha(Theme.primaryAccent, 0.1)
    implicitWidth: 320
    implicitHeight: note.implicitHeight + 2 * 10 + 2 * root.margin

    Row {
        id: note
        x: 10
        y: 10
        width: parent.width - 2 * 10
        spacing: 10
        MaterialIcon {
            name: "sports"
            size: 18
            color: Theme.primaryAccent
        }
        Column {
            width: parent.width - 18 - parent.spacing
            spacing: Theme.spacing.xxs
            Text {
                objectName: "coachNoteHeading"
                text: KitRules.noteFromCoach
                font.family: Theme.labelSmall.font.family
                font.pixelSize: Theme.labelSmall.font.pixelSize
                font.weight: Font.Bold
                color: Theme.primaryAccent
            }
            Text {
                objectName: "coachNoteText"
                width: parent.width
                text: root.instruction
                font: Theme.bodyMedium.font
                color: Theme.bodyMedium.color
                wrapMode: Text.Wrap
            }
        }
    }
}
