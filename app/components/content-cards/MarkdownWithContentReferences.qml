import QtQuick
import Movara.Shared
import Movara.ContentCards

// A Markdown text whose content references ("[exercise:id]", "[workout:id]", "[program:id]",
// "[article:id]") stand as live cards of their items between the runs of text around them.
Column {
    id: root
    required property string text

    readonly property var pieces: ContentLinks.markdownPieces(root.text)

    Repeater {
        objectName: "referencePieces"
        model: root.pieces
        delegate: Column {
            id: piece
            required property var modelData
            width: root.width
            Loader {
                width: parent.width
                sourceComponent: piece.modelData.type === "markdown" ? run : card
                Component {
                    id: run
                    MyMarkdownText { objectName: "referenceRun"; text: piece.modelData.text; rawMarkdown: true }
                }
                Component {
                    id: card
                    ContentReferenceCard { kind: piece.modelData.kind; referenceId: piece.modelData.text }
                }
            }
            Item { objectName: "referenceGap"; visible: piece.modelData.gapAfter; width: 1; height: 8 }
        }
    }
}
