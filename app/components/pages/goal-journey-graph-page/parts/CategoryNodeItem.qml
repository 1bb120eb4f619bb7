import QtQuick
import Movara.Shared

// An exercise of another category that a condition names: that category and, when known, the exercise with
// an empty bar; tapping it opens that category's tree.
NodeCard {
    id: root
    required property var look

    objectName: "categoryNode"
    tappable: true

    Column {
        anchors.fill: parent
        spacing: 2
        Text { objectName: "fromCategory"; text: root.look.title; font: Theme.bodyMedium.font; color: Theme.textAlpha }
        Text {
            objectName: "categoryName"
            width: parent.width
            text: root.look.categoryName
            font: Theme.titleSmall.font
            color: Theme.text
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
        }
        Loader {
            active: root.look.hasRow
            width: parent.width
            height: active ? 80 : 0
            sourceComponent: EvolutionNodeProgressionItem { row: root.look.row }
        }
    }
}
