import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A dialog button drawn as its style asks: a text button (plain, in primaryText, or in the text token), or
// a filled one on the error or accent token.
Button {
    id: root
    required property int buttonStyle

    readonly property bool filled: root.buttonStyle === DialogButtonStyle.FilledDestructive
                                   || root.buttonStyle === DialogButtonStyle.FilledAccent
    readonly property color fill: root.buttonStyle === DialogButtonStyle.FilledDestructive ? Theme.error : Theme.primaryAccent
    readonly property color labelColor: root.filled ? Theme.colorForBackground(root.fill)
                                        : root.buttonStyle === DialogButtonStyle.Emphasised ? Theme.primaryText
                                        : root.buttonStyle === DialogButtonStyle.Neutral ? Theme.text
                                        : root.buttonStyle === DialogButtonStyle.SecondaryAccent ? Theme.secondaryAccent
                                        : root.buttonStyle === DialogButtonStyle.Destructive ? Theme.error
                                        : Theme.textAlpha

    leftPadding: Theme.spacing.l
    rightPadding: Theme.spacing.l
    topInset: 0
    bottomInset: 0
    implicitHeight: Theme.sizes.control
    font.family: Theme.labelLarge.font.family
    font.weight: Theme.labelLarge.font.weight
    font.pixelSize: Theme.bodyMedium.font.pixelSize
    font.capitalization: Font.MixedCase

    background: Rectangle {
        radius: Theme.shapes.compact
        color: root.filled ? root.fill : root.hovered || root.visualFocus ? Theme.background10 : "transparent"
        opacity: root.filled && root.down ? 0.85 : 1
    }
    contentItem: Text {
        text: root.text
        font: root.font
        color: root.labelColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
