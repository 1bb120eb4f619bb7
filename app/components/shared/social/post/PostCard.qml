import QtQuick
import Movara.Shared

// A post of the feed on a flat card; a tap opens its page.
MyCard {
    id: root
    required property var post
    signal blockChosen()
    signal reportChosen()
    signal contentTapped()
    signal commentsTapped()

    radius: 12
    margin: 4
    tappable: true
    implicitHeight: component.implicitHeight + 8

    PostComponent {
        id: component
        width: root.width - 8
        post: root.post
        onBlockChosen: root.blockChosen()
        onReportChosen: root.reportChosen()
        onContentTapped: root.contentTapped()
        onCommentsTapped: root.commentsTapped()
    }
}
