import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A plain button of the kit gallery (the kit's own buttons come with the cards and badges).
Button {
    id: root

    font.family: Theme.labelLarge.font.family
    font.pixelSize: Theme.bodyMedium.font.pixelSize
    font.capitalization: Font.MixedCase
    leftPadding: Theme.spacing.m
    rightPadding: Theme.spacing.m
    implicitHeight: Theme.sizes.compactControl
    topInset: 0
    bottomInset: 0
    contentItem: Text {
        text: root.text
        font: root.font
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: Theme.shapes.compact
        color: root.down ? Theme.background00 : root.hovered ? Theme.background10 : Theme.foreground
        border.width: Theme.shapes.border
        border.color: Theme.foreground
    }
}
