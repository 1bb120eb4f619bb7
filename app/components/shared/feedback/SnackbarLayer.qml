import QtQuick
import Movara.Shared

// Where a page's snack-bar host shows its messages: centred at the bottom, above the page content.
Item {
    id: root
    required property SnackbarHost host

    anchors.fill: parent
    z: 1000

    Item {
        id: slot
        objectName: "snackbarSlot"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.host.showing ? Theme.spacing.xl : -height
        width: Math.min(Theme.sizes.snackbarMaxWidth, root.width - 2 * Theme.spacing.l)
        height: bars.implicitHeight
        opacity: root.host.showing ? 1 : 0

        Behavior on anchors.bottomMargin { NumberAnimation { duration: Theme.sizes.transitionMs; easing.type: Easing.OutCubic } }
        Behavior on opacity { NumberAnimation { duration: Theme.sizes.transitionMs } }

        // Made on the page's first message, and kept: most pages never show one. By address, so that the bars'
        // types are read with the first message and not with the page.
        Loader {
            id: bars
            anchors.fill: parent
            active: root.host.used
            Component.onCompleted: setSource("SnackbarBars.qml", { host: root.host })
        }
    }
}
