import QtQuick
import Movara.Shared

// One cell of a list row: a plain text, or a map of "text" (optionally "emphasised", "lines", and a smaller
// "subtitle" line under it) with "chips", a list of {"label", "color"} pills after it ("inline") or under
// it; a chip without a colour is drawn in the foreground colour. A map with "custom" is drawn by the
// list owner's customCell, which gets the map as its `cellData`. A table shows many cells at once, so a
// cell is one text and makes its pills only when it has some.
Item {
    id: root
    required property var cell
    property Component customCell: null
    readonly property bool rich: root.cell !== null && typeof root.cell === "object"
    readonly property bool custom: root.rich && root.cell.custom !== undefined && root.customCell !== null
    readonly property string subtitle: root.rich && root.cell.subtitle ? root.cell.subtitle : ""
    readonly property string shownText: root.rich ? (root.cell.text ?? "") : (root.cell ?? "")
    readonly property var chips: root.rich && root.cell.chips ? root.cell.chips : []
    readonly property bool inlineChips: root.rich && root.cell.inline === true
    readonly property int lines: root.rich && root.cell.lines > 1 ? root.cell.lines : 1
    readonly property bool hasChips: root.chips.length > 0
    readonly property real chipSpacing: root.inlineChips ? Theme.spacing.s : 2

    function chipColor(chip) { return chip.color !== undefined ? chip.color : Theme.foreground }

    implicitHeight: root.custom ? customLoader.implicitHeight
                                : (root.inlineChips || !root.hasChips ? Math.max(textBlock.height, chipRow.height)
                                                                      : textBlock.height + root.chipSpacing + chipRow.height)

    Loader {
        id: customLoader
        active: root.custom
        visible: active
        width: root.width
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: root.customCell
        onLoaded: item.cellData = Qt.binding(() => root.cell)
    }
    Item {
        id: textBlock
        visible: !root.custom
        width: root.width
        height: cellLabel.height + (subtitleLabel.visible ? subtitleLabel.height : 0)
        y: root.inlineChips || !root.hasChips ? (root.height - height) / 2 : (root.height - root.implicitHeight) / 2
    }

    Text {
        id: subtitleLabel
        objectName: "cellSubtitle"
        visible: !root.custom && root.subtitle.length > 0
        y: cellLabel.y + cellLabel.height
        width: root.width
        text: root.subtitle
        color: Theme.mutedText
        elide: Text.ElideRight
        font: Theme.bodySmall.font
    }
    Text {
        id: cellLabel
        objectName: "cellText"
        visible: !root.custom
        y: textBlock.y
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
        active: root.hasChips && !root.custom
        visible: active
        x: root.inlineChips ? cellLabel.width + root.chipSpacing : 0
        y: root.inlineChips ? (root.height - height) / 2 : textBlock.y + textBlock.height + root.chipSpacing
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
            // Opaque, as drawn over the table, so that the label's shade is chosen for what is seen: a
            // translucent dark tone would be taken for a dark fill and get a light label.
            fillColor: Qt.tint(Theme.background00, Qt.rgba(tone.r, tone.g, tone.b, 0.15))
            borderColor: tone
            fontSize: 11
            innerInsets: ({ left: 6, top: 2, right: 6, bottom: 2 })
        }
    }
}
