import QtQuick

// A list's row that the list's wrapper may take over for a routine: the wrapper gets the routine and the
// plain card to place where it wants; without a wrapper the plain card stands.
Loader {
    id: root
    property var rowRoutine
    property Component plainCard
    property Component wrapper: null

    sourceComponent: root.wrapper !== null ? root.wrapper : root.plainCard
    onLoaded: {
        if (!root.item || root.wrapper === null || root.sourceComponent !== root.wrapper)
            return
        if (root.item.hasOwnProperty("routine"))
            root.item.routine = root.rowRoutine
        if (root.item.hasOwnProperty("card"))
            root.item.card = root.plainCard
    }
}
