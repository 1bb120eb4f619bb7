import QtQuick
import Movara.Shared
import Movara.Texts

// Shown in place of a page that its route could not make, with the reason.
Rectangle {
    id: root
    required property string routeName
    required property string failure

    objectName: "routeFailurePage"
    color: Theme.background00

    EmptyStateWidget {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacing.xl, Theme.sizes.dialogWidth)
        iconName: "error_outline"
        message: Texts.app.errorDialog.title
        action: Component {
            Text {
                objectName: "routeFailure"
                text: root.failure
                font: Theme.bodyMedium.font
                color: Theme.mutedText
            }
        }
    }
}
