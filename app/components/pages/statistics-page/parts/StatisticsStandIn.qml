import QtQuick
import Movara.Shared
import Movara.Texts

// Stands where a view of later work will stand, named by that work so that it can be found.
MyCard {
    id: root
    required property string viewName
    required property string standInFor
    // What the view would be about, when a list holds several of it.
    property string caption: ""

    objectName: "standIn_" + root.viewName
    implicitHeight: content.implicitHeight

    Column {
        id: content
        width: root.width
        padding: Theme.spacing.l
        spacing: Theme.spacing.xs
        Text {
            width: content.width - 2 * content.padding
            text: Texts.app.workInProgressDialog.title
            font: Theme.bodyMedium.font
            color: Theme.mutedText
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            width: content.width - 2 * content.padding
            text: root.viewName
            font: Theme.labelLarge.font
            color: Theme.mutedText
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            objectName: "standInCaption"
            visible: root.caption !== ""
            width: content.width - 2 * content.padding
            text: root.caption
            font: Theme.titleSmall.font
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            objectName: "standInFor"
            width: content.width - 2 * content.padding
            text: root.standInFor
            wrapMode: Text.Wrap
            font: Theme.labelMedium.font
            color: Theme.hintText
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
