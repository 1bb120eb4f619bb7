import QtQuick
import Movara.Shared
import Movara.Texts

// The notice that a page is not finished yet; a page may give its own message.
MyCard {
    id: root
    property string message: Texts.app.workInProgressBadge.message

    color: Theme.foreground
    implicitHeight: column.implicitHeight + 2 * Theme.spacing.l

    Column {
        id: column
        x: Theme.spacing.l
        y: Theme.spacing.l
        width: parent.width - 2 * Theme.spacing.l
        spacing: Theme.spacing.s

        Row {
            spacing: Theme.spacing.s
            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "warning"
                size: Theme.sizes.iconLarge
                color: Theme.primaryAccent
            }
            Text {
                objectName: "workInProgressTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.app.workInProgressBadge.title
                font: Theme.titleMedium.font
                color: Theme.textAlpha
            }
        }
        Text {
            objectName: "workInProgressMessage"
            width: parent.width
            text: root.message
            font: Theme.bodyMedium.font
            color: Theme.textAlpha
            wrapMode: Text.Wrap
        }
    }
}
