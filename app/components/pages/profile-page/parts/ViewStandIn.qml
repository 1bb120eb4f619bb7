import QtQuick
import Movara.Shared
import Movara.Texts

// Stands where a view of a later feature will stand, named so that it can be found.
MyCard {
    id: root
    required property string viewName

    objectName: "standIn_" + root.viewName
    margin: Theme.spacing.l

    Column {
        width: root.width - 2 * root.margin
        spacing: Theme.spacing.xs
        Text {
            width: parent.width
            text: Texts.app.workInProgressDialog.title
            font: Theme.bodyMedium.font
            color: Theme.mutedText
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            width: parent.width
            text: root.viewName
            font: Theme.labelMedium.font
            color: Theme.hintText
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
