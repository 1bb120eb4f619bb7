import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AbilityConfigPage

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

    SectionHeaderTexts {
        id: texts
        objectName: "sectionTexts"
        x: 16
        // A layout puts its parts on whole pixels.
        y: 8 + Math.round((root.rowHeight - texts.height) / 2)
        width: help.x - Theme.spacing.s - 16
        height: texts.implicitHeight
        title: root.title
        label: root.label
        titleFamily: Theme.bodyMedium.font.family
        titlePointSize: 14
        // Down to 10 points, so that a long phase title stays on one line.
        minimumTitlePointSize: 10
        titleColor: Theme.bodyMedium.color
        labelFont: Theme.titleMedium.font
        labelColor: Theme.titleMedium.color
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
