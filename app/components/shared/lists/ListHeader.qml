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
        Row {
            id: titles
            // Centred on the area rather than put at its top: the layout may place the area before the
            // titles are made (its height still 0), and the titles then stand centred on the row all the same.
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            // Over the number of columns, not their states: the list hands out new states when its width
            // arrives or its sort changes, and titles over the states themselves would all be made again;
            // over the count they only take the new state.
            Repeater {
                model: root.model.columns.length
                delegate: Item {
                    id: header
                    required property int index
                    readonly property var modelData: root.model.columns[header.index]
                    visible: header.modelData.visible
                    width: titlesArea.width * header.modelData.share
                    implicitHeight: title.implicitHeight + Theme.spacing.s
                    height: implicitHeight
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        spacing: Theme.spacing.xs
                        Text {
                            id: title
                            objectName: "listColumnTitle"
                            width: Math.min(implicitWidth, header.width - arrow.width - Theme.spacing.xs)
                            text: header.modelData.title
                            font.pixelSize: Theme.titleSmall.font.pixelSize
                            font.bold: header.modelData.active
                            color: header.modelData.active ? Theme.primaryAccent : Theme.text
                            elide: Text.ElideRight
                        }
                        MaterialIcon {
                            id: arrow
                            objectName: "listColumnArrow"
                            visible: header.modelData.sortable
                            name: header.modelData.ascending ? "arrow_upward" : "arrow_downward"
                            size: Theme.sizes.iconSmall
                            color: header.modelData.active ? Theme.primaryAccent : Theme.faintText
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: header.modelData.sortable
                        onClicked: root.model.sortBy(header.modelData.sortKey)
                    }
                }
            }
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
