import QtQuick

// A dialog or menu made the first time it is opened and kept from then on: most visits of a page open none
// of its menus and dialogs, and each costs about as much to make as a block of the page itself.
Loader {
    id: root

    active: false

    /// The popup, made now if it was not yet.
    function made() {
        root.active = true
        return root.item
    }
    function open() { root.made().open() }
    function popup() { root.made().popup() }
}
