import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared

// The column titles (sortable ones with their direction arrow) and the selection control.
RowLayout {
    id: root
    required property DataConnectLazyListViewModel model

    Item { Layout.preferredWidth: Theme.spacing.s }
    Repeater {
        model: root.model.columns
        delegate: Item {
            id: header
            required property var modelData
            visible: header.modelData.visible
            Layout.fillWidth: true
            Layout.horizontalStretchFactor: header.modelData.flex
            implicitHeight: title.implicitHeight + Theme.spacing.s
            RowLayout {
                anchors.fill: parent
                spacing: Theme.spacing.xs
                Text {
                    id: title
                    text: header.modelData.title
                    font.pixelSize: Theme.titleSmall.font.pixelSize
                    font.bold: header.modelData.active
                    color: header.modelData.active ? Theme.primaryAccent : Theme.text
                    elide: Text.ElideRight
                }
                MaterialIcon {
                    visible: header.modelData.sortable
                    name: header.modelData.ascending ? "arrow_upward" : "arrow_downward"
                    size: Theme.sizes.iconSmall
                    color: header.modelData.active ? Theme.primaryAccent : Theme.faintText
                }
                Item { Layout.fillWidth: true }
            }
            MouseArea {
                anchors.fill: parent
                enabled: header.modelData.sortable
                onClicked: root.model.sortBy(header.modelData.sortKey)
            }
        }
    }
    CheckBox {
        objectName: "listSelectAll"
        visible: root.model.showSelectAll
        checked: root.model.allSelected
        onClicked: root.model.toggleSelectAll()
    }
    Button {
        objectName: "listSelect"
        visible: root.model.showSelectButton || root.model.showDoneButton
        flat: true
        text: root.model.showSelectButton ? root.model.texts.select : root.model.texts.done
        onClicked: root.model.toggleSelectionMode()
    }
    Item { Layout.preferredWidth: Theme.spacing.xxl; visible: root.model.actionLabels.length > 0 }
}
