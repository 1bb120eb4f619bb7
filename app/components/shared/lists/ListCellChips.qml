import QtQuick
import Movara.Shared

// The pills of a list cell, {"label", "color"} each: on one line while it is given no width, wrapping at the
// width it is given; a chip without a colour is drawn in the foreground colour. A table shows a pill on many
// rows at once, so a pill is the kit's outlined label as two plain items: its frame and its text.
Flow {
    id: root
    required property var chips

    function chipColor(chip) { return chip.color !== undefined ? chip.color : Theme.foreground }
    // One font for every pill of the cell.
    readonly property font chipFont: Qt.font({ family: Theme.bodySmall.font.family, pixelSize: 11 })

    spacing: Theme.spacing.xs
    Repeater {
        model: root.chips
        delegate: Rectangle {
            id: pill
            required property var modelData
            objectName: "cellChip"
            readonly property color tone: root.chipColor(modelData)
            implicitWidth: chipLabel.implicitWidth + 12
            implicitHeight: chipLabel.implicitHeight + 4
            radius: 20
            // Opaque, as drawn over the table, so that the label's shade is chosen for what is seen: a
            // translucent dark tone would be taken for a dark fill and get a light label.
            color: Qt.tint(Theme.background00, Qt.rgba(tone.r, tone.g, tone.b, 0.15))
            border.width: 1
            border.color: tone
            Text {
                id: chipLabel
                objectName: "chipLabel"
                x: 6
                y: 2
                text: pill.modelData.label
                elide: Text.ElideRight
                maximumLineCount: 1
                font: root.chipFont
                color: Theme.textAlphaForBackground(pill.color)
            }
        }
    }
}
