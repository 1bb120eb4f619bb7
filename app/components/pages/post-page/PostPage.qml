import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.PostPage
import Movara.Texts

// One post with its comments; its author edits or deletes it from the title bar's menu.
Rectangle {
    id: root
    required property PostPageViewModel model
    objectName: "postPage"
    color: Theme.background00

    ToolBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Material.background: Theme.appBarBackground
        Row {
            anchors { left: parent.left; right: ownerMenuButton.left; verticalCenter: parent.verticalCenter }
            spacing: Theme.spacing.s
            ToolButton {
                objectName: "postBack"
                contentItem: MaterialIcon { name: "arrow_back"; color: Theme.appBarForeground }
                onClicked: root.StackView.view.router.back()
            }
            Text {
                objectName: "postPageTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.title
                font: Theme.appBarTitle.font
                color: Theme.appBarForeground
                elide: Text.ElideRight
            }
        }
        ToolButton {
            id: ownerMenuButton
            objectName: "postOwnerMenuButton"
            visible: root.model.isOwner
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            contentItem: MaterialIcon { name: "more_vert"; color: Theme.appBarForeground }
            onClicked: ownerMenu.open()
            KitMenu {
                id: ownerMenu
                objectName: "postOwnerMenu"
                MenuItem {
                    objectName: "postOwnerEdit"
                    height: 48
                    contentItem: Row {
                        spacing: 16
                        MaterialIcon { name: "edit"; size: Theme.sizes.iconMedium; color: Theme.text }
                        Text { text: Texts.coaching.community.edit; color: Theme.text; font: Theme.bodyMedium.font; anchors.verticalCenter: parent.verticalCenter }
                    }
                    onTriggered: root.model.chooseMenu("edit")
                }
                MenuItem {
                    objectName: "postOwnerDelete"
                    height: 48
                    contentItem: Row {
                        spacing: 16
                        MaterialIcon { name: "delete"; size: Theme.sizes.iconMedium; color: Theme.text }
                        Text { text: Texts.coaching.community.deletePost; color: Theme.text; font: Theme.bodyMedium.font; anchors.verticalCenter: parent.verticalCenter }
                    }
                    onTriggered: root.model.chooseMenu("delete")
                }
            }
        }
    }

    BusyIndicator {
        objectName: "postLoading"
        anchors.centerIn: parent
        running: root.model.loading
        visible: running
    }

    Text {
        objectName: "postNotFound"
        anchors.centerIn: parent
        visible: !root.model.loading && !root.model.found
        text: Texts.coaching.community.postsNotFound
        font.family: Theme.bodyMedium.font.family
        font.pixelSize: 18
        color: Theme.text
    }

    Flickable {
        id: scroller
        objectName: "postScroller"
        visible: root.model.found
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentHeight: Math.max(container.implicitHeight, height + 1)
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        onContentYChanged: root.model.scrolled(scroller.contentHeight - scroller.contentY - scroller.height)
        onDragEnded: if (scroller.contentY < -80) root.model.refresh()

        ResponsiveContainer {
            id: container
            width: scroller.width
            Column {
                id: body
                Repeater {
                    model: root.model.post
                    delegate: PostComponent {
                        // The container's column, not the container: on wide windows it is narrower.
                        width: body.width
                        showContent: false
                        showFooter: false
                        onBlockChosen: root.model.blockAuthor()
                        onReportChosen: root.model.reportPost()
                    }
                }
                Item { width: 1; height: 16 }
                Row {
                    x: 16
                    width: parent.width - 32
                    Text {
                        objectName: "commentsHeading"
                        width: parent.width - commentButton.width
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.model.commentsHeading
                        font.family: Theme.bodyMedium.font.family
                        font.pixelSize: 16
                        color: Theme.text
                    }
                    ToolButton {
                        id: commentButton
                        objectName: "openCommentSheet"
                        contentItem: MaterialIcon { name: "comment"; size: Theme.sizes.iconMedium; color: Theme.text }
                        onClicked: root.model.openCommentSheet()
                    }
                }
                Item {
                    objectName: "commentsLoading"
                    visible: !root.model.commentsLoaded
                    width: parent.width; height: visible ? Math.max(0, root.height - 100) : 0
                    BusyIndicator { anchors.centerIn: parent; running: parent.visible }
                }
                Column {
                    objectName: "commentList"
                    visible: root.model.comments.count > 0
                    x: 8; width: parent.width - 16
                    spacing: 8
                    Repeater {
                        model: root.model.comments
                        delegate: CommentCard {
                            required property int index
                            objectName: "commentCard"
                            width: parent.width
                            onDeleteChosen: root.model.deleteComment(index)
                            onEditChosen: root.model.editComment(index)
                            onReplyPressed: root.model.replyToComment(index)
                        }
                    }
                }
                Item {
                    objectName: "noComments"
                    visible: root.model.commentsLoaded && root.model.comments.count === 0 && !root.model.commentsFailed
                    width: parent.width; height: visible ? 400 : 0
                    Column {
                        anchors.centerIn: parent
                        spacing: 8
                        Text { anchors.horizontalCenter: parent.horizontalCenter; text: Texts.coaching.community.noCommentsYet; font.family: Theme.bodyMedium.font.family; font.pixelSize: 16; font.weight: Font.Medium; color: Theme.text }
                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            Text { text: Texts.coaching.community.writeFirstComment; color: Theme.textAlpha; horizontalAlignment: Text.AlignHCenter }
                            MaterialIcon { name: "comment"; size: 16; color: Theme.textAlpha; anchors.bottom: parent.bottom }
                            Text { text: Texts.coaching.community.buttonSuffix; color: Theme.textAlpha; anchors.bottom: parent.bottom }
                        }
                    }
                }
                Button {
                    objectName: "commentsRetry"
                    visible: root.model.commentsFailed
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Texts.coaching.community.retry
                    onClicked: root.model.refresh()
                }
                Item {
                    visible: root.model.loadingMore
                    width: parent.width; height: visible ? 100 : 0
                    BusyIndicator { anchors.centerIn: parent; running: parent.visible }
                }
                Item { width: 1; height: 50 }
            }
        }
    }

    CommentSheet {
        objectName: "commentSheet"
        anchors.fill: parent
        visible: root.model.commentSheetOpen
        model: root.model
    }
}
