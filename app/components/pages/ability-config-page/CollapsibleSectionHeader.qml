import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared

// The tappable header of a per-phase section of a program ability card: the phase title above what the
// section edits, its help, and the open or closed arrow.
ItemDelegate {
    id: root
    required property string title
    required property string label
    required property string helpTitle
    required property string helpText
    required property bool expanded

    background: FirstTouchRipple {
        control: root
        implicitHeight: root.Material.delegateHeight
    }

    contentItem: RowLayout {
        spacing: Theme.spacing.s
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Text {
                Layout.fillWidth: true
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
                objectName: "sectionLabel"
                text: root.label
                font: Theme.titleMedium.font
                color: Theme.titleMedium.color
            }
        }
        SectionHelpButton { title: root.helpTitle; helpText: root.helpText }
        // The arrow as a picture that every header shares: a card shows several headers.
        SymbolFace {
            Layout.preferredWidth: Theme.sizes.iconLarge
            Layout.preferredHeight: Theme.sizes.iconLarge
            text: root.expanded ? "expand_less" : "expand_more"
            font.family: "Material Icons"
            font.pixelSize: Theme.sizes.iconLarge
            color: Theme.text
        }
    }
}
