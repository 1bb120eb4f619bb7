import QtQuick
import Movara.Shared
import Movara.Texts

// An item's actions at the end of its card: delete, and the reorder hint (a drag starts with the pointer
// anywhere on the card). Placed by hand: a list makes these in every card.
Item {
    id: root
    property bool canDelete: true
    property bool showReorder: true

    signal deleteRequested()
    signal reorderHintRequested()

    implicitWidth: root.showReorder ? 96 : 48
    implicitHeight: 48

    DragListIconButton {
        objectName: "deleteButton"
        enabled: root.canDelete
        icon: "delete"
        accessibleName: Texts.program.remove
        onClicked: root.deleteRequested()
    }
    DragListIconButton {
        objectName: "reorderButton"
        x: 48
        visible: root.showReorder
        cursorShape: Qt.PointingHandCursor
        icon: "menu"
        accessibleName: Texts.editRoutine.exerciseDragList.dragDropRearrange.pointer
        onClicked: root.reorderHintRequested()
    }
}
