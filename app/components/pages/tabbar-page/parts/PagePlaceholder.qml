import QtQuick
import Movara.Shared
import Movara.Texts

// Stands where a page of a later feature will stand, named so that it can be found.
Rectangle {
    id: root
    required property string pageName

    color: Theme.background00

    EmptyStateWidget {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacing.xl, Theme.sizes.dialogWidth)
        iconName: "build"
        message: Texts.app.workInProgressDialog.title
        action: Component {
            Text {
                objectName: "placeholderName"
                text: root.pageName
                font: Theme.labelMedium.font
                color: Theme.hintText
            }
        }
    }
}
