import QtQuick
import Movara.Shared

// An exercise of another category that a condition names: that category and, when known, the exercise with
// an empty bar; tapping it opens that category's tree.
NodeCard {
    id: root
    required property var look

    objectName: "categoryNode"
    tappable: true

    Text { objectName: "fromCategory"; x: root.padding; y: root.padding; text: root.look.title; font: Theme.bodyMedium.font; color: Theme.textAlpha }
    Text {
        objectName: "categoryName"
        x: root.padding
        y: root.padding + 20
        width: root.innerWidth
        text: root.look.categoryName
        font: Theme.titleSmall.font
        color: Theme.text
        elide: Text.ElideRight
    }
    Repeater {
        // The exercise's row when the category knows it.
        model: root.look.hasRow ? 1 : 0
        delegate: EvolutionNodeProgressionItem { x: root.padding; y: root.padding + 46; width: root.innerWidth; height: 80; row: root.look.row }
    }
}
