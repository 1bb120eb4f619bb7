import QtQuick
import Movara.Shared

// One post drawn from its parts: title row, picture, video, formatted body, linked program and footer.
Column {
    id: root
    required property var post
    property bool showContent: true
    property bool showFooter: true
    signal blockChosen()
    signal reportChosen()
    signal contentTapped()
    signal commentsTapped()

    PostTitle {
        width: root.width
        post: root.post
        onBlockChosen: root.blockChosen()
        onReportChosen: root.reportChosen()
    }
    ImagePostBody {
        width: root.width
        visible: root.post.imageUrl.length > 0
        post: root.post
    }
    VideoPostBody {
        width: root.width
        visible: root.post.videoUrl.length > 0
        post: root.post
    }
    Item {
        width: root.width
        visible: root.post.body.length > 0 && !root.post.isSkeleton
        height: visible ? bodyText.height + 16 : 0
        MyMarkdownText {
            id: bodyText
            objectName: "postBody"
            x: 16; width: parent.width - 32
            text: root.post.body
            linksTappable: false
        }
    }
    ContentPostBody {
        width: root.width
        visible: root.post.hasContent && root.showContent
        post: root.post
        onTapped: root.contentTapped()
    }
    PostFooter {
        width: root.width
        visible: root.showFooter
        post: root.post
        onCommentsTapped: root.commentsTapped()
    }
}
