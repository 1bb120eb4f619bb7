import QtQuick
import Movara.Shared
import Movara.Texts

// An item's actions at the end of its card: delete, and the reorder hint (a drag starts with the pointer
// anywhere on the card). Light icon buttons that Tab reaches and screen readers name.
Row {
    id: root
    property bool canDelete: true
    property bool showReorder: true

    signal deleteRequested()
    signal reorderHintRequested()

    RowIconButton {
        objectName: "deleteButton"
        implicitWidth: 48
        implicitHeight: 48
        enabled: root.canDelete
        icon: "delete"
        accessibleName: Texts.program.remove
        onClicked: root.deleteRequested()
    }
    RowIconButton {
        objectName: "reorderButton"
        visible: root.showReorder
        implicitWidth: 48
        implicitHeight: 48
        cursorShape: Qt.PointingHandCursor
        icon: "menu"
        accessibleName: Texts.editRoutine.exerciseDragList.dragDropRearrange.pointer
        onClicked: root.reorderHintRequested()
    }
}
