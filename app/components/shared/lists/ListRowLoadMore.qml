import QtQuick
import QtQuick.Controls
import Movara.Shared

// The load-more entry at the end of a list: the spinner while the next page loads, else its text and button.
Item {
    id: root
    required property ListRowCells row
    width: row.width
    height: row.height
    implicitHeight: loadMoreColumn.implicitHeight
    Column {
        id: loadMoreColumn
        anchors.centerIn: parent
        spacing: Theme.spacing.s
        BusyIndicator { anchors.horizontalCenter: parent.horizontalCenter; visible: root.row.list.isLoadingMore; running: visible }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !root.row.list.isLoadingMore
            text: root.row.list.loadMoreText
            font.pixelSize: Theme.bodySmall.font.pixelSize
            color: Theme.mutedText
        }
        Button {
            objectName: "listLoadMore"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !root.row.list.isLoadingMore
            text: root.row.list.texts.loadMore
            onClicked: root.row.list.loadMore()
        }
    }
}
