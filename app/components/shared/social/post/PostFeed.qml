import QtQuick
import Movara.Shared
import Movara.Texts

// The feed's posts as cards, in the given order; an empty feed shows the hint to write the first one.
Column {
    id: root
    required property var model
    signal opened(int row)
    signal blockChosen(int row)
    signal reportChosen(int row)
    signal contentTapped(int row)
    signal commentsTapped(int row)

    Repeater {
        objectName: "postFeedCards"
        model: root.model
        delegate: Item {
            id: entry
            required property int index
            required property var post
            width: root.width
            height: card.height + 8
            PostCard {
                id: card
                objectName: "postCard"
                x: 8; y: 8
                width: entry.width - 16
                height: implicitHeight
                post: entry.post
                onTapped: root.opened(entry.index)
                onBlockChosen: root.blockChosen(entry.index)
                onReportChosen: root.reportChosen(entry.index)
                onContentTapped: root.contentTapped(entry.index)
                onCommentsTapped: root.commentsTapped(entry.index)
            }
        }
    }
    Item {
        objectName: "postFeedEmpty"
        visible: root.model.count === 0
        width: root.width; height: visible ? 400 : 0
        Column {
            anchors.centerIn: parent
            spacing: 8
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: Texts.coaching.community.noCommentsYet; font: Theme.titleMedium.font; color: Theme.text }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                Text { text: Texts.coaching.community.writeFirstComment; font: Theme.bodyMedium.font; color: Theme.text; horizontalAlignment: Text.AlignHCenter }
                MaterialIcon { name: "comment"; size: 16; color: Theme.text; anchors.bottom: parent.bottom }
                Text { text: Texts.coaching.community.buttonSuffix; font: Theme.bodyMedium.font; color: Theme.text; anchors.bottom: parent.bottom }
            }
        }
    }
}
