import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts

// A long explanation shown to `collapsedLines` lines with an ellipsis and "show more"; expanded, the whole
// text with "show less". Only the link toggles it, not the text.
Column {
    id: root
    property string text
    property int collapsedLines: 3
    property bool expanded: false

    spacing: Theme.spacing.xs

    Label {
        id: body
        objectName: "explanationText"
        width: root.width
        text: root.text
        color: Theme.textAlpha
        font: Theme.bodyMedium.font
        wrapMode: Text.Wrap
        maximumLineCount: root.expanded ? 100000 : root.collapsedLines
        elide: Text.ElideRight
    }
    Label {
        objectName: "explanationToggle"
        text: root.expanded ? Texts.nutrition.nutritionProgram.showLess : Texts.nutrition.nutritionProgram.showMore
        color: Theme.primaryAccent
        font: Theme.labelLarge.font
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.expanded = !root.expanded
        }
    }
}
