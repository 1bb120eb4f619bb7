import QtQuick
import QtQuick.Controls
import Movara.Shared

// The actions menu of one row, made when its button opens it.
KitMenu {
    id: root
    required property ListRowCells row
    Repeater {
        model: root.row.list.actionLabels
        delegate: MenuItem {
            required property string modelData
            required property int index
            objectName: "rowAction"
            text: modelData
            onTriggered: root.row.list.triggerAction(root.row.index, index)
        }
    }
}
