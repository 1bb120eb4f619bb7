import QtQuick
import Movara.Shared

// The pills of a list cell, {"label", "color"} each, on one line ("inline") or wrapping under the text; a
// chip without a colour is drawn in the foreground colour.
Item {
    id: root
    required property var chips
    property bool inlineChips: false

    function chipColor(chip) { return chip.color !== undefined ? chip.color : Theme.foreground }

    implicitWidth: line.item ? line.item.implicitWidth : 0
    implicitHeight: line.item ? line.item.implicitHeight : 0

    Loader {
        id: line
        width: root.width
        sourceComponent: root.inlineChips ? chipLine : chipFlow
    }
    Component {
        id: chipLine
        Row {
            spacing: Theme.spacing.xs
            Repeater { model: root.chips; delegate: chip }
        }
    }
    Component {
        id: chipFlow
        Flow {
            spacing: Theme.spacing.xs
            Repeater { model: root.chips; delegate: chip }
        }
    }
    Component {
        id: chip
        MyChipAccent {
            required property var modelData
            objectName: "cellChip"
            label: modelData.label
            readonly property color tone: root.chipColor(modelData)
            // Opaque, as drawn over the table, so that the label's shade is chosen for what is seen: a
            // translucent dark tone would be taken for a dark fill and get a light label.
            fillColor: Qt.tint(Theme.background00, Qt.rgba(tone.r, tone.g, tone.b, 0.15))
            borderColor: tone
            fontSize: 11
            innerInsets: ({ left: 6, top: 2, right: 6, bottom: 2 })
        }
    }
}
