import QtQuick
import QtQuick.Controls.Material

// One of the host's menus. Its entries are made as it opens, the first time and after they changed; each
// shows its action and hands its click to it.
Menu {
    id: menu
    property QtObject hostMenu
    property bool stale: true

    title: hostMenu ? hostMenu.title : ""
    // A press beside the open menu only closes it, as a desktop menu's does: it reaches nothing beneath.
    modal: true
    dim: false
    // As wide as its widest entry: the list the entries stand in does not say.
    width: Math.max(200, widest + leftPadding + rightPadding)
    onAboutToShow: if (stale) fill()

    property real widest: 0

    // Drawn without the style's shadow: a shader effect, which the software renderer leaves out, and the
    // whole surface with it. An edge stands in for the shadow, or the menu melts into a light page.
    Material.elevation: 0
    background: Rectangle {
        implicitWidth: 200
        implicitHeight: menu.Material.menuItemHeight
        radius: 3
        color: menu.Material.dialogColor
        border.color: "#c4c4c8"
    }

    function fill() {
        while (count > 0)
            takeItem(0).destroy()
        for (const entry of hostMenu.entries) {
            const kind = hostMenu.kindOf(entry)
            if (kind === "separator")
                addItem(separator.createObject(null))
            else if (kind === "menu")
                addMenu(Qt.createComponent("HostMenuPopup.qml").createObject(menu, {hostMenu: entry}))
            else
                addItem(item.createObject(null, {hostAction: entry, shortcutText: hostMenu.shortcutText(entry)}))
        }
        let widest = 0
        for (let i = 0; i < count; ++i)
            widest = Math.max(widest, itemAt(i).implicitWidth)
        menu.widest = widest
        stale = false
    }

    Connections {
        target: menu.hostMenu
        function onEntriesChanged() { menu.stale = true }
    }
    Component { id: separator; MenuSeparator {} }
    Component {
        id: item
        MenuItem {
            required property QtObject hostAction
            required property string shortcutText
            objectName: hostAction.objectName
            text: shortcutText ? hostAction.text + "    " + shortcutText : hostAction.text
            enabled: hostAction.enabled
            checkable: hostAction.checkable
            checked: hostAction.checked
            // The item's own toggle gives way to the action's state, which may keep it (an exclusive group). The
            // action runs once the menu has closed: it may open a dialog that waits for the user.
            onTriggered: {
                checked = Qt.binding(() => hostAction.checked)
                Qt.callLater(() => hostAction.trigger())
            }
        }
    }
}
