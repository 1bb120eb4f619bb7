import QtQuick

// A sheet made from its file the first time it is opened, and kept for the next opening: most visits of a
// page never open it, and a sheet named in the page would make the page's first frame load its type and
// every type it uses.
Loader {
    id: root
    /// The sheet's file, and the properties it is made with.
    required property url sheet
    required property var sheetProperties

    active: false

    function open() {
        if (!root.active) {
            root.setSource(root.sheet, root.sheetProperties)
            root.active = true
        }
        root.item.open()
    }
}
