import QtQuick
import Movara.Shared

// A section header's help button: its symbol a picture shared by every such place, drawn where the help
// button draws it, and the button itself made the first time the place is pointed at, focused or pressed.
// A list of settings cards shows several headers in each card, and most of their help is never asked for.
// Tab reaches it, Space and a tap open the help, and screen readers name and press it as the button.
Item {
    id: root
    required property string title
    required property string helpText

    // The help button's size and its symbol's place within its padding of 6.
    implicitWidth: 48
    implicitHeight: 48
    activeFocusOnTab: button.item === null
    Accessible.role: Accessible.Button
    Accessible.name: root.title
    Accessible.focusable: true
    Accessible.onPressAction: root.open()
    Keys.onSpacePressed: root.open()

    SymbolFace {
        visible: button.item === null
        x: 6
        y: 6
        width: root.width - 12
        height: root.height - 12
        text: "info_outline"
        font.family: "Material Icons"
        font.pixelSize: Theme.sizes.iconMedium
        color: Theme.textAlpha
    }
    HoverHandler { id: hover; enabled: button.item === null }
    // Takes the press for itself, so that the header around it does not open or close as well.
    TapHandler { enabled: button.item === null; gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: root.open() }
    Loader {
        id: button
        objectName: "sectionHelpButton"
        anchors.fill: parent
        active: hover.hovered || root.activeFocus
        // Made once, kept. A place reached by the keys hands its focus on as the keys gave it, once the
        // focus change that made the button is over: a focus moved within it would be undone.
        onLoaded: {
            active = true
            if (root.activeFocus)
                Qt.callLater(root.handFocus)
        }
        sourceComponent: HelpItemButton { title: root.title; helpText: root.helpText }
    }

    function handFocus() {
        if (root.activeFocus)
            button.item.forceActiveFocus(Qt.TabFocusReason)
    }
    function open() {
        button.active = true
        button.item.clicked()
    }
}
