import QtQuick
import Movara.Blocs

// Installs the app-wide shortcuts around a shell's content: Shift+Space opens the content search unless a
// text input has the focus. Holds the focus from the start, so the shortcut works before any click.
FocusScope {
    id: root
    objectName: "globalKeyboardShortcuts"
    focus: true

    Shortcut {
        sequences: ["Shift+Space"]
        context: Qt.WindowShortcut
        autoRepeat: true
        enabled: root.visible
        onActivated: GlobalKeyboardShortcutsService.showGlobalSearch(root)
    }
    // A key the shortcut map let through (no window focus yet) still reaches the same decision.
    Keys.onPressed: (event) => {
        if (GlobalKeyboardShortcutsService.isGlobalSearchKey(event.key, event.modifiers))
            event.accepted = GlobalKeyboardShortcutsService.showGlobalSearch(root)
    }
}
