import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared

// The owner's toolbar and, while rows are selected, "Clear Selection" and "Delete Selected (n)".
RowLayout {
    id: root
    required property DataConnectLazyListViewModel model
    property Component toolbarLeading: null

    visible: root.model.showMassActionBar
    Loader { sourceComponent: root.toolbarLeading }
    Item { Layout.fillWidth: true }
    Button {
        objectName: "listClearSelection"
        visible: root.model.selectedCount > 0
        flat: true
        text: root.model.texts.clearSelection
        onClicked: root.model.clearSelection()
    }
    Button {
        objectName: "listDeleteSelected"
        visible: root.model.selectedCount > 0 && root.model.canMassDelete
        text: root.model.deleteSelectedText
        palette.button: Theme.error
        onClicked: root.model.massDeleteSelected()
    }
}
