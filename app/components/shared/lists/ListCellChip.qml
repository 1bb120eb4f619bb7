import QtQuick
import Movara.Shared

// The frame of one pill of a list cell, {"label", "color"}: the kit's outlined label in the chip's colour, or
// the foreground's without one. It says the font and the shade its label is drawn in on it, for whoever draws
// the label: a text inside it (ListCellChips), or the row's strip, which draws the labels of all its pills and,
// as the frames are one painted picture for each look and size, their frames too.
RoundedBoxFace {
    id: root
    required property var chip
    readonly property color tone: root.chip.color !== undefined ? root.chip.color : Theme.foreground
    readonly property font labelFont: Qt.font({ family: Theme.bodySmall.font.family, pixelSize: 11 })
    // Opaque, as drawn over the table, so that the label's shade is chosen for what is seen: a translucent
    // dark tone would be taken for a dark fill and get a light label.
    readonly property color fill: Qt.tint(Theme.background00, Qt.rgba(root.tone.r, root.tone.g, root.tone.b, 0.15))
    // Read from the fill rather than from `color`, which the face notifies with each of its looks' values.
    readonly property color labelColor: Theme.textAlphaForBackground(root.fill)

    objectName: "cellChip"
    radius: 20
    color: root.fill
    borderWidth: 1
    borderColor: root.tone
}
