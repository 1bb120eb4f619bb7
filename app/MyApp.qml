import QtQuick
import QtQuick.Controls.Material
import QtQuick.Window
import Movara.App
import Movara.Router
import Movara.Shared

// The root view: the router's pages, with the App's transient messages and dialogs above them, in the
// theme and brightness of the moment. Another organisation gets a fresh frame.
Rectangle {
    id: root
    required property MyAppState app

    objectName: "myApp"
    color: Theme.background00

    // The theme's Material colours are the window's: this item takes them from there, and so do the sheets,
    // menus and popups, which stand on the window's overlay outside this item and would else draw in
    // Material's own defaults.
    Binding { target: root.Window.window; property: "Material.theme"; value: Theme.dark ? Material.Dark : Material.Light }
    Binding { target: root.Window.window; property: "Material.accent"; value: Theme.primaryAccent }
    Binding { target: root.Window.window; property: "Material.primary"; value: Theme.primaryAccent }
    Binding { target: root.Window.window; property: "Material.background"; value: Theme.background00 }
    Binding { target: root.Window.window; property: "Material.foreground"; value: Theme.text }

    Behavior on color { ColorAnimation { duration: Theme.sizes.themeChangeMs; easing.type: Easing.Linear } }

    // Lists scroll by the wheel, the trackpad and touch, not by a mouse drag; the pagers are dragged by it too.
    MouseDragScrollGuard {}

    Repeater {
        // A new key makes a new frame: nothing of the pages' view state survives it.
        model: [root.app.frameKey]
        delegate: AutoRouterView {
            objectName: "rootNavigator"
            width: root.width
            height: root.height
            router: root.app.navigator
        }
    }

    // Back, as desktop users go back: the keyboard's back keys and the mouse's back button leave the page
    // on top of the innermost navigator that has one below it.
    Shortcut {
        sequences: [StandardKey.Back]
        onActivated: root.app.navigator.popTopmost()
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.BackButton
        onClicked: root.app.navigator.popTopmost()
    }

    SnackbarLayer {
        objectName: "rootSnackbars"
        host: root.app.snackbars
    }

    DialogLayer {
        objectName: "rootDialogs"
        anchors.fill: parent
        stack: root.app.dialogs
    }
}
