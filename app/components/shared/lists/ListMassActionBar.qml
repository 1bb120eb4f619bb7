import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared

// The owner's toolbar and, while rows are selected, "Clear Selection" and "Delete Selected (n)": beside the
// selection's text while the line has room for both, on a line of their own under it in a narrow list, so that
// neither button is squeezed below its label nor pushed past the list's edge.
GridLayout {
    id: root
    /// A list view model: its selection count, texts and whether it may delete.
    required property QtObject model
    property Component toolbarLeading: null
    /// "<n> <items> selected", where the list says it.
    property string selectionText: ""
    // Measured by implicit widths alone, which never follow the bar's own width.
    readonly property bool buttonsBeside: root.width >= lead.implicitWidth + selectionButtons.implicitWidth + root.columnSpacing

    visible: root.model.showMassActionBar
    columns: root.buttonsBeside ? 2 : 1
    RowLayout {
        id: lead
        Layout.fillWidth: true
        Loader { sourceComponent: root.toolbarLeading }
        Text {
            Layout.fillWidth: true
            visible: root.selectionText.length > 0
            text: root.selectionText
            elide: Text.ElideRight
            font.pixelSize: Theme.titleSmall.font.pixelSize
            color: Theme.text
        }
    }
    // The selection's buttons are made when rows are first selected (most openings select none) and kept
    // from then on.
    Loader {
        id: selectionButtons
        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
        active: root.model.selectedCount > 0 || selectionButtons.item !== null
        visible: root.model.selectedCount > 0
        sourceComponent: Row {
            spacing: root.columnSpacing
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
