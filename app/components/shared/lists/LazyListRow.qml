import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared

// One row of cells with its checkbox and actions menu, a placeholder row while loading, or the load-more
// entry at the end.
Item {
    id: root
    required property DataConnectLazyListViewModel list
    required property int index
    required property string itemId
    required property var cells
    required property bool selected
    required property bool isPlaceholder
    required property bool isLoadMore

    implicitHeight: root.isLoadMore ? loadMore.implicitHeight + 2 * Theme.spacing.l : 50

    Column {
        id: loadMore
        visible: root.isLoadMore
        anchors.centerIn: parent
        spacing: Theme.spacing.s
        BusyIndicator { anchors.horizontalCenter: parent.horizontalCenter; visible: root.list.isLoadingMore; running: visible }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !root.list.isLoadingMore
            text: root.list.loadMoreText
            font.pixelSize: Theme.bodySmall.font.pixelSize
            color: Theme.mutedText
        }
        Button {
            objectName: "listLoadMore"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !root.list.isLoadingMore
            text: root.list.texts.loadMore
            onClicked: root.list.loadMore()
        }
    }

    RowLayout {
        visible: !root.isLoadMore
        anchors.fill: parent
        anchors.leftMargin: Theme.spacing.s
        anchors.rightMargin: Theme.spacing.s
        opacity: root.isPlaceholder ? 0.3 : 1

        Repeater {
            model: root.list.columns
            delegate: Text {
                required property var modelData
                required property int index
                visible: modelData.visible
                Layout.fillWidth: true
                Layout.horizontalStretchFactor: modelData.flex
                text: root.isPlaceholder ? "" : (root.cells[index] ?? "")
                color: Theme.text
                elide: Text.ElideRight
            }
        }
        CheckBox {
            visible: root.list.showRowCheckboxes && !root.isPlaceholder
            checked: root.selected
            onClicked: root.list.toggleItemSelection(root.itemId)
        }
        ToolButton {
            id: more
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
    TapHandler {
        enabled: !root.isLoadMore && !root.isPlaceholder
        onTapped: root.list.tapRow(root.index)
    }
}
