import QtQuick
import QtQuick.Controls
import Movara.App
import Movara.Shared
import Movara.Texts

// A page still to come in a peek dialog: says so, names the route and its arguments, and closes.
Rectangle {
    id: root
    required property PeekStandIn model

    objectName: "peekStandInPage"
    color: Theme.background00
    radius: Theme.shapes.dialog

    ToolButton {
        objectName: "peekClose"
        anchors { right: parent.right; top: parent.top; margins: Theme.spacing.s }
        contentItem: MaterialIcon { name: "close"; size: Theme.sizes.iconMedium; color: Theme.text }
        onClicked: root.model.close()
    }
    EmptyStateWidget {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacing.xl, Theme.sizes.dialogWidth)
        iconName: "build"
        message: Texts.app.workInProgressDialog.title
        action: Component {
            Column {
                spacing: Theme.spacing.s
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Texts.app.workInProgressDialog.message
                    font: Theme.bodyMedium.font
                    color: Theme.mutedText
                }
                Text {
                    objectName: "peekComesWith"
                    visible: root.model.comesWith.length > 0
                    width: Math.min(implicitWidth, root.width - 2 * Theme.spacing.xl)
                    anchors.horizontalCenter: parent.horizontalCenter
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: root.model.comesWith
                    font: Theme.bodyMedium.font
                    color: Theme.mutedText
                }
                Text {
                    objectName: "peekRouteName"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.model.routeName
                    font: Theme.labelMedium.font
                    color: Theme.hintText
                }
                Text {
                    objectName: "peekArguments"
                    width: root.width - 2 * Theme.spacing.xl
                    visible: root.model.arguments.length > 0
                    text: root.model.arguments
                    font: Theme.bodySmall.font
                    color: Theme.hintText
                    wrapMode: Text.WrapAnywhere
                    maximumLineCount: 6
                    elide: Text.ElideRight
                }
            }
        }
    }
}
