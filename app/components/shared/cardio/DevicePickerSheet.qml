import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A bottom sheet that picks a fitness machine: it scans while open and closes once the tapped machine is
// connected.
KitDrawer {
    id: root
    objectName: "devicePickerSheet"
    // Tests hand in a sheet model over a fake machine; the App uses the process-wide holder.
    property DevicePickerSheetModel model: ownModel

    edge: Qt.BottomEdge
    width: parent ? parent.width : implicitWidth
    height: Math.min(content.implicitHeight + 2 * Theme.spacing.l, parent ? parent.height * 0.9 : content.implicitHeight)
    background: Rectangle { color: Theme.background00; radius: 16 }

    DevicePickerSheetModel { id: ownModel }
    onOpened: root.model.opened()
    onClosed: root.model.closed()
    Component.onDestruction: root.model.closed()

    Connections {
        target: root.model
        function onCloseRequested() { root.close() }
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: Theme.spacing.l
        contentHeight: content.implicitHeight
        clip: true
        DeviceConnectionWidget {
            id: content
            width: parent.width
            model: root.model.scanView
        }
    }
}
