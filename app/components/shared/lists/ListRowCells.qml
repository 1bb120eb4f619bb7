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

    // A picture address fills a 100-pixel leading column; a map gives a round picture ("avatar") or a round
    // badge with a symbol ("icon" and "color").
    readonly property bool leadingMap: root.leading !== null && typeof root.leading === "object"
    Image {
        visible: typeof root.leading === "string" && root.leading.length > 0
        Layout.preferredWidth: 100
        Layout.preferredHeight: 40
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        source: visible && !root.isPlaceholder ? root.leading : ""
    }
    Item {
        objectName: "rowLeadingBadge"
        visible: root.leadingMap
        Layout.preferredWidth: 50
        Layout.preferredHeight: 50
        Layout.topMargin: 2
        Layout.bottomMargin: 2
        Layout.rightMargin: Theme.spacing.s
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            readonly property color tone: root.leadingMap && root.leading.color !== undefined ? root.leading.color : Theme.background10
            color: root.leadingMap && root.leading.icon ? Qt.rgba(tone.r, tone.g, tone.b, 0.2) : Theme.background10
            clip: true
            RoundedImage {
                objectName: "rowAvatar"
                anchors.fill: parent
                radius: width / 2
                visible: root.leadingMap && !!root.leading.avatar
                source: visible && !root.isPlaceholder ? root.leading.avatar : ""
            }
            MaterialIcon {
                anchors.centerIn: parent
                visible: root.leadingMap && !!root.leading.icon
                name: visible ? root.leading.icon : ""
                size: 20
                color: parent.tone
            }
        }
    }
    Item {
        id: cellsArea
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: cellRow.implicitHeight
        Row {
            id: cellRow
            anchors.fill: parent
            Repeater {
                model: root.list.columns
                delegate: ListCell {
                    required property var modelData
                    required property int index
                    visible: modelData.visible
                    width: cellsArea.width * modelData.share
                    height: cellsArea.height
                    implicitHeight: childrenRect.height
                    cell: root.isPlaceholder ? "" : (root.cells[index] ?? "")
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
