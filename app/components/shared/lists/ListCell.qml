import QtQuick
import Movara.Shared

// One cell of a list row: a plain text, or a map of "text" (optionally "emphasised", "lines", and a smaller
// "subtitle" line under it) with "chips", a list of {"label", "color"} pills after it ("inline") or under
// it; a chip without a colour is drawn in the foreground colour. A map with "custom" is drawn by the
// list owner's customCell, which gets the map as its `cellData`. A table shows many cells at once, so a
// cell is its text, and makes the subtitle, the pills or the custom view only when it has them; a blank cell
// (a placeholder row's) hides them rather than drops them, as the row's next value most likely has them too.
Item {
    id: root
    required property var cell
    property Component customCell: null
    /// Shows nothing and keeps what it has made; the strip of a placeholder row sets it.
    property bool blank: false
    /// Shows only the pills that fit inside the cell; a row's strip sets it, as its rows have the list's height.
    property bool keepsPillsInside: false
    readonly property bool rich: root.cell !== null && typeof root.cell === "object"
    readonly property bool custom: root.rich && root.cell.custom !== undefined && root.customCell !== null
    readonly property string subtitle: root.rich && root.cell.subtitle ? root.cell.subtitle : ""
    readonly property string shownText: root.rich ? (root.cell.text ?? "") : (root.cell ?? "")
    readonly property var chips: root.rich && root.cell.chips ? root.cell.chips : []
    readonly property bool inlineChips: root.rich && root.cell.inline === true
    readonly property int lines: root.rich && root.cell.lines > 1 ? root.cell.lines : 1
    readonly property bool hasChips: root.chips.length > 0
    readonly property real chipSpacing: root.inlineChips ? Theme.spacing.s : 2

    // Where the texts stand: the text and its subtitle as one block, centred beside pills after it, or
    // above pills under it. Each part is placed from the heights alone, never from where another part
    // stands: a subtitle placed beside the text, or pills placed from the text's line, fed a binding loop.
    readonly property real textHeight: cellLabel.height + (subtitleLabel.item ? subtitleLabel.height : 0)
    readonly property real textY: root.inlineChips || !root.hasChips ? (root.height - root.textHeight) / 2
                                                                     : (root.height - root.textHeight - root.chipSpacing - extras.height) / 2

    implicitHeight: root.custom ? extras.implicitHeight
                                : (root.inlineChips || !root.hasChips ? Math.max(root.textHeight, extras.height)
                                                                      : root.textHeight + root.chipSpacing + extras.height)

    Text {
        id: cellLabel
        objectName: "cellText"
        visible: !root.custom && !root.blank
        y: root.textY
        width: root.inlineChips && root.hasChips
               ? Math.max(0, Math.min(implicitWidth, root.width - root.chipSpacing - (extras.item ? extras.item.implicitWidth : 0)))
               : root.width
        text: root.shownText
        color: Theme.text
        elide: Text.ElideRight
        wrapMode: root.lines > 1 ? Text.Wrap : Text.NoWrap
        maximumLineCount: root.lines
        font: root.rich && root.cell.emphasised ? Theme.titleMedium.font : Theme.bodyMedium.font

        // Most cells have no subtitle: its line is made only in those that do.
        Loader {
            id: subtitleLabel
            active: !root.custom && root.subtitle.length > 0
            visible: active
            y: cellLabel.height
            width: root.width
            sourceComponent: Text {
                objectName: "cellSubtitle"
                text: root.subtitle
                color: Theme.mutedText
                elide: Text.ElideRight
                font: Theme.bodySmall.font
            }
        }
    }
    // The owner's custom view or the pills; after the text the pills stay on its line, under it they wrap.
    // One binding chooses, so that a cell turning custom never makes the pills first.
    Loader {
        id: extras
        visible: (root.custom || root.hasChips) && !root.blank
        x: root.custom || !root.inlineChips ? 0 : cellLabel.width + root.chipSpacing
        y: root.custom || root.inlineChips ? (root.height - height) / 2 : (root.height + root.textHeight + root.chipSpacing - height) / 2
        // Pills after the text keep to its line: they get no width to wrap at.
        width: root.custom ? root.width : root.inlineChips ? undefined : Math.max(0, root.width - x)
        height: item ? item.implicitHeight : 0
        sourceComponent: root.custom ? root.customCell : root.hasChips ? chipsPart : null
        onLoaded: if (root.custom) item.cellData = Qt.binding(() => root.cell)
    }
    Component {
        id: chipsPart
        ListCellChips {
            chips: root.chips
            wrapWidth: root.inlineChips ? -1 : root.width
            roomWidth: root.keepsPillsInside ? (root.inlineChips ? root.width - root.chipSpacing : root.width) : -1
            roomHeight: root.inlineChips ? root.height : root.height - root.textHeight - root.chipSpacing
        }
    }
}
