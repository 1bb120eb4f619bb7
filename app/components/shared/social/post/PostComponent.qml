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
    // The picture, video and linked program are made only for a post that has them: most posts of a feed
    // are text alone, and each part costs a card as much to make as its title and body together.
    Loader {
        width: root.width
        active: root.post.imageUrl.length > 0
        sourceComponent: ImagePostBody { post: root.post }
    }
    Loader {
        width: root.width
        active: root.post.videoUrl.length > 0
        sourceComponent: VideoPostBody { post: root.post }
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
    Loader {
        width: root.width
        active: root.post.hasContent && root.showContent
        sourceComponent: ContentPostBody {
            post: root.post
            onTapped: root.contentTapped()
        }
    }
    PostFooter {
        width: root.width
        visible: root.showFooter
        post: root.post
        onCommentsTapped: root.commentsTapped()
    }
}
