import QtQuick
import QtQuick.Controls
import Movara.Shared

// The cells of one row, after its optional leading picture, then its checkbox and its actions menu. Both
// list views use it; `list` is the view model, which knows the columns, the actions and the selection.
// A table shows many rows at once: the row places its few parts itself rather than through a layout, its
// cells are a strip that the columns' shares place, the leading picture is made only where the row shows
// one, the checkbox and the button of the menu are one painted item each that a placeholder row hides
// rather than makes anew, the disc, the box and the menu's dots are pictures that all rows share, and the
// menu itself is made only when it is opened.
Item {
    id: root
    required property QtObject list
    required property int index
    required property string itemId
    required property var cells
    required property var leading
    required property bool selected
    required property bool isPlaceholder
    property bool showCheckbox: true
    /// Draws the cells that are maps with "custom"; see ListCell.
    property Component customCell: null

    opacity: root.isPlaceholder ? 0.3 : 1

    // A picture address fills a 100-pixel leading column; a map gives a round picture ("avatar") or a round
    // badge with a symbol ("icon" and "color"), or a framed 16:9 picture ("picture") with the symbol ("icon")
    // standing in while it loads and when it fails.
    readonly property bool leadingObject: root.leading !== null && typeof root.leading === "object"
    readonly property bool leadingFramed: root.leadingObject && !!root.leading.picture
    readonly property bool leadingMap: root.leadingObject && !root.leadingFramed
    readonly property bool leadingAvatar: root.leadingMap && !!root.leading.avatar
    readonly property bool leadingPicture: typeof root.leading === "string" && root.leading.length > 0

    // The gap between the row's parts, and what each shown part takes.
    readonly property real gap: 5
    readonly property bool menuShown: menu.item !== null && !root.isPlaceholder
    readonly property real menuWidth: root.menuShown ? menu.item.implicitWidth : 0
    readonly property bool leadingShown: root.leadingPicture || root.leadingObject
    readonly property real leadingWidth: root.leadingPicture ? 100 : root.leadingFramed ? Math.round(50 * 16 / 9) : 50
    readonly property real leadingHeight: root.leadingPicture ? 40 : 50
    readonly property real leadingRight: root.leadingShown ? root.leadingWidth + (root.leadingPicture ? 0 : Theme.spacing.s) + root.gap : 0
    readonly property real trailingLeft: checkbox.visible ? checkbox.x - root.gap
                                                          : root.width - root.menuWidth - (root.menuShown ? root.gap : 0)

    // A row's height is its tallest part: 50 pixels, 54 with a round or framed picture.
    implicitHeight: Math.max(root.leadingShown ? root.leadingHeight + (root.leadingPicture ? 0 : 4) : 0,
                             checkbox.visible ? checkbox.implicitHeight : 0,
                             root.menuShown ? menu.item.implicitHeight : 0)

    // Each kind of leading part stands in the leading column, centred on the row. Each kind, like the menu's
    // button below, is a file of its own whose component all rows share: a component declared in this file
    // would be made anew with every row, whether the row shows its part or not.
    ListRowPart {
        id: leadingPart
        active: root.leadingShown
        component: root.leadingPicture ? ListRowComponents.of("ListRowLeadingPicture")
                   : root.leadingFramed ? ListRowComponents.of("ListRowLeadingFramed")
                   : root.leadingAvatar ? ListRowComponents.of(root.leading.icon ? "ListRowLeadingAvatarSymbol" : "ListRowLeadingAvatar")
                   : root.leadingMap ? ListRowComponents.of("ListRowLeadingBadge") : null
    }
    ListCellStrip {
        id: strip
        x: root.leadingRight
        width: Math.max(0, root.trailingLeft - x)
        height: root.height
        columns: root.list.columns
        cells: root.cells ? root.cells : []
        blank: root.isPlaceholder
        // The plain texts, those with a second line and those with pills in one node where the renderer
        // allows, as ListCellPlainText, ListCellSubtitled and ListCell would draw them.
        paintsTexts: true
        font: Theme.bodyMedium.font
        emphasisedFont: Theme.titleMedium.font
        textColor: Theme.text
        subtitleFont: Theme.bodySmall.font
        subtitleColor: Theme.mutedText
        // The components of its pills and cells, made once for all rows.
        pill: ListRowComponents.of("ListCellChip")
        pillSpacing: Theme.spacing.xs
        pillsGap: Theme.spacing.s
        // A cell with pills or a second line that is not painted; the strip gives it the owner's view.
        cell: ListRowComponents.of("ListCell")
        // The owner's view of its own cells, made by the strip without a cell around it.
        customCell: root.customCell
        // A cell that is a text alone (a name in bold too) is that text, as ListCell would draw it.
        plainCell: ListRowComponents.of("ListCellPlainText")
        // A text with a second line under it (a title and its contact) is those two texts.
        subtitledCell: ListRowComponents.of("ListCellSubtitled")
    }
    ListCheckBox {
        id: checkbox
        objectName: "rowCheckbox"
        x: root.width - root.menuWidth - (root.menuShown ? root.gap : 0) - width
        y: (root.height - height) / 2
        width: implicitWidth
        height: implicitHeight
        visible: root.showCheckbox && !root.isPlaceholder
        checked: root.selected
        onClicked: root.list.toggleItemSelection(root.itemId)
    }
    // Made only in lists that have row actions; a placeholder row hides it rather than makes it anew.
    ListRowPart {
        id: menu
        active: root.list.actionLabels.length > 0
        component: ListRowComponents.of("ListRowMenuButton")
    }
}
