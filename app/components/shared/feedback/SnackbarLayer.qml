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

        // Made on the page's first message, and kept: most pages never show one.
        Loader {
            id: bars
            anchors.fill: parent
            active: root.host.used
            sourceComponent: Item {
                implicitHeight: root.host.kind === SnackbarHost.Success ? success.implicitHeight
                              : root.host.kind === SnackbarHost.Plain ? plain.implicitHeight : error.implicitHeight

                SuccessSnackbar {
                    id: success
                    objectName: "successSnackbar"
                    anchors.fill: parent
                    visible: root.host.kind === SnackbarHost.Success
                    message: root.host.message
                    onCloseClicked: root.host.hideCurrent()
                }
                SnackbarBar {
                    id: plain
                    objectName: "plainSnackbar"
                    anchors.fill: parent
                    visible: root.host.kind === SnackbarHost.Plain
                    iconName: "info_outline"
                    background: Theme.background10
                    message: root.host.message
                    onCloseClicked: root.host.hideCurrent()
                }
                ErrorSnackbar {
                    id: error
                    objectName: "errorSnackbar"
                    anchors.fill: parent
                    visible: root.host.kind === SnackbarHost.Error
                    message: root.host.message
                    actionText: root.host.actionText
                    onCloseClicked: root.host.hideCurrent()
                    onActionClicked: root.host.triggerAction()
                }
            }
        }
    }
}
