import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared

// The column titles (sortable ones with their direction arrow) and the selection control.
RowLayout {
    id: root
    /// A list view model: its columns, sort, and selection state.
    required property QtObject model
    property bool showSelectAll: root.model.showSelectAll
    /// The narrow layout's "Select" / "Done" button, which only the paged list has.
    property bool showSelectionModeButton: root.model.showSelectButton || root.model.showDoneButton

    Item { Layout.preferredWidth: Theme.spacing.s }
    Item {
        id: titlesArea
        Layout.fillWidth: true
        implicitHeight: titles.implicitHeight
        ListColumnTitles {
            id: titles
            // Centred on the area rather than put at its top: the layout may place the area before the
            // titles are made (its height still 0), and the titles then stand centred on the row all the same.
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            // The list hands out new states when its width arrives or its sort changes: the titles take
            // them and stay the items they were while the number of columns is the same.
            columns: root.model.columns
            font: Qt.font({ pixelSize: Theme.titleSmall.font.pixelSize })
            textColor: Theme.text
            activeColor: Theme.primaryAccent
            arrowColor: Theme.faintText
            arrowFont: Qt.font({ family: "Material Icons", pixelSize: Theme.sizes.iconSmall })
            spacing: Theme.spacing.xs
            padding: Theme.spacing.s
            onSortRequested: (sortKey) => root.model.sortBy(sortKey)
        }
    }
    ListCheckBox {
        objectName: "listSelectAll"
        visible: root.showSelectAll
        checked: root.model.allSelected
        onClicked: root.model.toggleSelectAll()
    }
    // Only very small screens show it.
    Loader {
        active: root.showSelectionModeButton
        visible: active
        sourceComponent: Button {
            objectName: "listSelect"
            flat: true
            text: root.model.showSelectButton ? root.model.texts.select : root.model.texts.done
            onClicked: root.model.toggleSelectionMode()
        }
    }
    Item { Layout.preferredWidth: Theme.spacing.xxl; visible: root.model.actionLabels.length > 0 }
}
