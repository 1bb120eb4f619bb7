import QtQuick
import QtQuick.Controls
import Movara.Router
import Movara.Shared
import Movara.Texts

// Stands where a route's page will stand until that page is built: says so and names the route. A route
// with child routes shows its nested pages below a bar with its name, so nested locations can be seen.
Rectangle {
    id: root
    required property string routeName
    required property RoutedPage routedPage
    /// The text form of the route's argument record, for routes that take one.
    property string arguments: ""
    readonly property StackRouter childRouter: root.routedPage.childRouter
    readonly property bool showsChildren: root.childRouter !== null && root.childRouter.depth > 0

    objectName: "standInPage"
    color: Theme.background00

    Rectangle {
        id: bar
        objectName: "standInShellBar"
        visible: root.showsChildren
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: visible ? Theme.sizes.control : 0
        color: Theme.background05

        Text {
            anchors { left: parent.left; leftMargin: Theme.spacing.l; verticalCenter: parent.verticalCenter }
            text: root.routeName
            font: Theme.labelLarge.font
            color: Theme.mutedText
        }
    }

    Loader {
        objectName: "standInChildren"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        active: root.childRouter !== null
        visible: root.showsChildren
        sourceComponent: AutoRouterView { router: root.childRouter }
    }

    // A page still to come keeps the way back to where the user came from.
    ToolButton {
        objectName: "standInBack"
        readonly property StackRouter navigator: root.routedPage.navigator
        visible: !root.showsChildren && navigator !== null && navigator.depth > 1
        anchors { left: parent.left; top: parent.top; margins: Theme.spacing.s }
        contentItem: MaterialIcon { name: "arrow_back"; size: Theme.sizes.iconMedium; color: Theme.text }
        onClicked: navigator.pop()
    }

    EmptyStateWidget {
        visible: !root.showsChildren
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacing.xl, Theme.sizes.dialogWidth)
        iconName: "build"
        message: Texts.app.workInProgressDialog.title
        action: Component {
            Column {
                spacing: Theme.spacing.s
                Text {
                    objectName: "standInMessage"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Texts.app.workInProgressDialog.message
                    font: Theme.bodyMedium.font
                    color: Theme.mutedText
                }
                Text {
                    objectName: "standInRouteName"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.routeName
                    font: Theme.labelMedium.font
                    color: Theme.hintText
                }
                Text {
                    objectName: "standInArguments"
                    visible: root.arguments.length > 0
                    width: Math.min(implicitWidth, root.width - 2 * Theme.spacing.xl)
                    anchors.horizontalCenter: parent.horizontalCenter
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WrapAnywhere
                    text: root.arguments
                    font: Theme.labelSmall.font
                    color: Theme.hintText
                }
            }
        }
    }
}
