import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// The tappable header of a per-phase section of a program ability card: the phase title above what the
// section edits, its help, and the open or closed arrow. A card shows several headers, so they are drawn
// without a control: the item delegate that shows the press is made the first time the header is pointed
// at, focused or pressed. The parts stand where the delegate's row put them: 16 beside and 8 above and under
// them, the help and the arrow at the right 8 apart, each part centred on the row's height.
FirstUsePlace {
    id: root
    required property string title
    required property string label
    required property string helpTitle
    required property string helpText
    required property bool expanded

    readonly property real rowHeight: Math.max(texts.height, help.implicitHeight, Theme.sizes.iconLarge)

    implicitHeight: Math.max(root.Material.delegateHeight, root.rowHeight + 16)
    name: root.title + " " + root.label
    keepsLook: true
    makerName: "sectionHeaderControl"
    control: ItemDelegate {
        id: delegate
        // Read by screen readers; the look draws the texts.
        text: root.name
        // A tab stop, as the place it stands in.
        focusPolicy: Qt.StrongFocus
        background: FirstTouchRipple {
            control: delegate
            implicitHeight: root.Material.delegateHeight
        }
        contentItem: Item {}
        onClicked: root.clicked()
    }

    Item {
        id: texts
        x: 16
        // A layout puts its parts on whole pixels.
        y: 8 + Math.round((root.rowHeight - texts.height) / 2)
        width: help.x - Theme.spacing.s - 16
        height: phase.implicitHeight + sectionLabel.implicitHeight
        Text {
            id: phase
            // No width of its own before the header has one: a text fitted into no room shapes itself at
            // every size down to its smallest first.
            width: texts.width > 0 ? texts.width : undefined
            text: root.title
            font.family: Theme.bodyMedium.font.family
            font.pointSize: 14
            // Shrinks down to 10 points, so that a long phase title stays on one line.
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: 10
            maximumLineCount: 1
            color: Theme.bodyMedium.color
        }
        Text {
            id: sectionLabel
            objectName: "sectionLabel"
            y: phase.implicitHeight
            text: root.label
            font: Theme.titleMedium.font
            color: Theme.titleMedium.color
        }
    }
    SectionHelpButton {
        id: help
        x: arrow.x - Theme.spacing.s - help.width
        y: 8 + Math.round((root.rowHeight - help.height) / 2)
        title: root.helpTitle
        helpText: root.helpText
    }
    // The arrow as a picture that every header shares: a card shows several headers.
    SymbolFace {
        id: arrow
        x: root.width - 16 - arrow.width
        y: 8 + Math.round((root.rowHeight - arrow.height) / 2)
        width: Theme.sizes.iconLarge
        height: Theme.sizes.iconLarge
        text: root.expanded ? "expand_less" : "expand_more"
        font.family: "Material Icons"
        font.pixelSize: Theme.sizes.iconLarge
        color: Theme.text
    }
}
