import QtQuick
import Movara.Shared

// The bars of a snack-bar host, one per kind, the one of the current message shown.
Item {
    id: root
    required property SnackbarHost host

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
