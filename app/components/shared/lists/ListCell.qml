import QtQuick
import Movara.Shared

// One cell of a list row: a plain text, or a map of "text" (optionally "emphasised", "lines") with "chips",
// a list of {"label", "color"} pills after it ("inline") or under it; a chip without a colour is drawn in
// the foreground colour. A table shows many cells at once, so a cell is one text and makes its pills only
// when it has some.
Item {
    id: root
    required property var cell
    readonly property bool rich: root.cell !== null && typeof root.cell === "object"
    readonly property string shownText: root.rich ? (root.cell.text ?? "") : (root.cell ?? "")
    readonly property var chips: root.rich && root.cell.chips ? root.cell.chips : []
    readonly property bool inlineChips: root.rich && root.cell.inline === true
    readonly property int lines: root.rich && root.cell.lines > 1 ? root.cell.lines : 1
    readonly property bool hasChips: root.chips.length > 0
    readonly property real chipSpacing: root.inlineChips ? Theme.spacing.s : 2

    function chipColor(chip) { return chip.color !== undefined ? chip.color : Theme.foreground }

    implicitHeight: root.inlineChips || !root.hasChips ? Math.max(cellLabel.height, chipRow.height)
                                                       : cellLabel.height + root.chipSpacing + chipRow.height

    Text {
        id: cellLabel
        objectName: "cellText"
        y: root.inlineChips || !root.hasChips ? (root.height - height) / 2 : (root.height - root.implicitHeight) / 2
        width: root.inlineChips && root.hasChips
               ? Math.max(0, Math.min(implicitWidth, root.width - root.chipSpacing - (chipRow.item ? chipRow.item.implicitWidth : 0)))
               : root.width
        text: root.shownText
        color: Theme.text
        elide: Text.ElideRight
        wrapMode: root.lines > 1 ? Text.Wrap : Text.NoWrap
        maximumLineCount: root.lines
        font: root.rich && root.cell.emphasised ? Theme.titleMedium.font : Theme.bodyMedium.font
    }
    Loader {
        id: chipRow
        active: root.hasChips
        visible: active
        x: root.inlineChips ? cellLabel.width + root.chipSpacing : 0
        y: root.inlineChips ? (root.height - height) / 2 : cellLabel.y + cellLabel.height + root.chipSpacing
        width: Math.max(0, root.width - x)
        height: item ? item.implicitHeight : 0
        // After the text the pills stay on its line; under it they wrap.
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
            fillColor: Qt.rgba(tone.r, tone.g, tone.b, 0.15)
            borderColor: tone
            fontSize: 11
            innerInsets: ({ left: 6, top: 2, right: 6, bottom: 2 })
        }
    }
}
