import QtQuick
import Movara.Shared

// The pills of a list cell, {"label", "color"} each: on one line while it is given no width, wrapping at the
// width it is given; a chip without a colour is drawn in the foreground colour. A table shows a pill on many
// rows at once, so a pill is the kit's outlined label as two plain items: its frame and its text.
Flow {
    id: root
    required property var chips
    /// The room the pills have in their cell, where a row of a table keeps them inside it: a pill that does
    /// not fit is not shown. Negative is no limit.
    property real roomWidth: -1
    property real roomHeight: -1
    /// Where the pills wrap; negative keeps them on one line.
    property real wrapWidth: -1
    // The pills' own sizes, read from the pills as they are made: they never follow what is shown.
    property var sizes: []
    readonly property var fits: root.roomWidth < 0 ? [] : KitRules.pillsThatFit(root.sizes, root.spacing, root.wrapWidth,
                                                                                 root.roomWidth, root.roomHeight)

    function measure() {
        const sizes = [];
        for (let i = 0; i < pills.count; ++i)
            sizes.push(pills.itemAt(i) ? Qt.size(pills.itemAt(i).implicitWidth, pills.itemAt(i).implicitHeight) : Qt.size(0, 0));
        root.sizes = sizes;
    }

    spacing: Theme.spacing.xs
    Repeater {
        id: pills
        model: root.chips
        onItemAdded: root.measure()
        onItemRemoved: root.measure()
        delegate: ListCellChip {
            id: pill
            required property var modelData
            required property int index
            chip: modelData
            visible: root.fits[pill.index] !== false
            onImplicitWidthChanged: root.measure()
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
