import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.CommunityPage

// The community feed: the posts newest first, more as the end comes near, the first page again on a pull,
// and the plus button for a new post.
Rectangle {
    id: root
    required property CommunityPageViewModel model
    /// False where the page sits under another title bar (the coach workspace's).
    property bool showsAppBar: true
    objectName: "communityPage"
    color: Theme.background00

    ResponsiveAppBar {
        id: bar
        objectName: "communityAppBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        visible: root.showsAppBar
        height: visible ? implicitHeight : 0
        title: root.model.title
    }

    Flickable {
        id: scroller
        objectName: "communityScroller"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        // Taller than the screen by a pixel, so that a short feed can still be pulled.
        contentHeight: Math.max(container.implicitHeight, height + 1)
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        onContentYChanged: root.model.scrolled(scroller.contentHeight - scroller.contentY - scroller.height)
        onDragEnded: if (scroller.contentY < -80) root.model.refresh()

        BusyIndicator {
            objectName: "communityRefreshIndicator"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -height
            running: root.model.refreshing || scroller.contentY < -80
            visible: running
        }

        ResponsiveContainer {
            id: container
            width: scroller.width
            Item {
                implicitHeight: feedColumn.implicitHeight
                // The feed stays a readable column of at most 600 pixels on wide windows.
                Column {
                    id: feedColumn
                    width: Math.min(parent.width, 600)
                    anchors.horizontalCenter: parent.horizontalCenter
                    PostFeed {
                        objectName: "communityFeed"
                        width: parent.width
                        model: root.model.feed
                        onOpened: row => root.model.openPost(row)
                        onBlockChosen: row => root.model.blockAuthor(row)
                        onReportChosen: row => root.model.reportPost(row)
                        onContentTapped: row => root.model.openContent(row)
                        onCommentsTapped: row => root.model.openComments(row)
                    }
                    Item {
                        objectName: "communityLoadingMore"
                        visible: root.model.loadingMore
                        width: parent.width; height: visible ? 100 : 0
                        BusyIndicator { anchors.centerIn: parent; running: parent.visible }
                    }
                    Item { width: 1; height: 100 }
                }
            }
        }
    }

    RoundButton {
        objectName: "createPostButton"
        anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
        width: 56; height: 56
        // Drawn here: the control's own background follows the style, which leaves a plain disc on the page's grey.
        background: Rectangle { radius: width / 2; color: Theme.primaryAccent }
        contentItem: MaterialIcon { name: "add"; size: Theme.sizes.iconMedium; color: Theme.background00 }
        onClicked: root.model.createPost()
    }
}
