import QtQuick
import Movara.Shared

// An exercise guide as a column of cards, one per heading section (the cards' texts come split).
Column {
    id: root
    required property var cards

    objectName: "guideMd"
    spacing: Theme.spacing.m

    Repeater {
        model: root.cards
        delegate: MyCard {
            required property string modelData
            required property int index
            objectName: "guideCard" + index
            width: root.width
            implicitHeight: text.implicitHeight + 2 * Theme.spacing.m
            MyMarkdownText {
                id: text
                x: Theme.spacing.m
                y: Theme.spacing.m
                width: parent.width - 2 * Theme.spacing.m
                text: modelData
                rawMarkdown: true
            }
        }
    }
}
