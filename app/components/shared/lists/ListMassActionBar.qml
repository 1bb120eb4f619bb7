import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared

// The owner's toolbar and, while rows are selected, "Clear Selection" and "Delete Selected (n)".
RowLayout {
    id: root
    /// A list view model: its selection count, texts and whether it may delete.
    required property QtObject model
    property Component toolbarLeading: null
    /// "<n> <items> selected", where the list says it.
    property string selectionText: ""

    visible: root.model.showMassActionBar
    Loader { sourceComponent: root.toolbarLeading }
    Text {
        visible: root.selectionText.length > 0
        text: root.selectionText
        font.pixelSize: Theme.titleSmall.font.pixelSize
        color: Theme.text
    }
    Item { Layout.fillWidth: true }
    // The selection's buttons are made when rows are first selected (most openings select none) and kept
    // from then on.
    Loader {
        id: selectionButtons
        active: root.model.selectedCount > 0 || selectionButtons.item !== null
        visible: root.model.selectedCount > 0
        sourceComponent: Row {
            spacing: root.spacing
            Button {
                objectName: "listClearSelection"
                anchors.verticalCenter: parent.verticalCenter
                flat: true
                text: root.model.texts.clearSelection
                onClicked: root.model.clearSelection()
            }
            Button {
                objectName: "listDeleteSelected"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.model.canMassDelete
                text: root.model.deleteSelectedText
                palette.button: Theme.error
                onClicked: root.model.massDeleteSelected()
            }
        }
    }
}
