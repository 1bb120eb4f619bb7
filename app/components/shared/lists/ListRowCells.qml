import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared

// The cells of one row, after its optional leading picture, then its checkbox and its actions menu. Both
// list views use it; `list` is the view model, which knows the columns, the actions and the selection.
RowLayout {
    id: root
    required property QtObject list
    required property int index
    required property string itemId
    required property var cells
    required property var leading
    required property bool selected
    required property bool isPlaceholder
    property bool showCheckbox: true

    opacity: root.isPlaceholder ? 0.3 : 1

    Image {
        visible: typeof root.leading === "string" && root.leading.length > 0
        Layout.preferredWidth: 100
        Layout.preferredHeight: 40
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        source: visible && !root.isPlaceholder ? root.leading : ""
    }
    Item {
        id: cellsArea
        Layout.fillWidth: true
        Layout.fillHeight: true
        Row {
            anchors.fill: parent
            Repeater {
                model: root.list.columns
                delegate: Text {
                    required property var modelData
                    required property int index
                    visible: modelData.visible
                    width: cellsArea.width * modelData.share
                    height: cellsArea.height
                    verticalAlignment: Text.AlignVCenter
                    text: root.isPlaceholder ? "" : (root.cells[index] ?? "")
                    color: Theme.text
                    elide: Text.ElideRight
                }
            }
        }
    }
    CheckBox {
        objectName: "rowCheckbox"
        visible: root.showCheckbox && !root.isPlaceholder
        checked: root.selected
        onClicked: root.list.toggleItemSelection(root.itemId)
    }
    ToolButton {
        visible: root.list.actionLabels.length > 0 && !root.isPlaceholder
        text: "\u22ee"
        onClicked: menu.open()
        Menu {
            id: menu
            Repeater {
                model: root.list.actionLabels
                delegate: MenuItem {
                    required property string modelData
                    required property int index
                    text: modelData
                    onTriggered: root.list.triggerAction(root.index, index)
                }
            }
        }
    }
}
