import QtQuick
import Movara.Shared

// The pills of a list cell, {"label", "color"} each: on one line while it is given no width, wrapping at the
// width it is given; a chip without a colour is drawn in the foreground colour. A table shows a pill on many
// rows at once, so a pill is the kit's outlined label as two plain items: its frame and its text.
Flow {
    id: root
    required property var chips

    spacing: Theme.spacing.xs
    Repeater {
        model: root.chips
        delegate: ListCellChip {
            id: pill
            required property var modelData
            chip: modelData
            implicitWidth: chipLabel.implicitWidth + 12
            implicitHeight: chipLabel.implicitHeight + 4
            Text {
                id: chipLabel
                objectName: "chipLabel"
                x: 6
                y: 2
                text: pill.chip.label
                elide: Text.ElideRight
                maximumLineCount: 1
                font: pill.labelFont
                color: pill.labelColor
            }
        }
    }
}
