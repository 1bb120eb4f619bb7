import QtQuick
import Movara.Shared

// One symbol of the Material icon font, named as the font names it ("check_circle_outline"); the font's
// ligatures turn the name into its glyph.
Text {
    id: root
    required property string name
    property real size: Theme.sizes.iconLarge

    text: root.name
    color: Theme.text
    font.family: "Material Icons"
    font.pixelSize: root.size
    renderType: Text.QtRendering
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    width: root.size
    height: root.size
}
