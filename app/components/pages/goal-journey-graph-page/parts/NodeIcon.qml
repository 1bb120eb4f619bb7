import QtQuick
import Movara.Shared

// A symbol of the Material icon font in a graph node, named as the font names it ("school"). A graph shows
// the same few symbols in hundreds of nodes, so they share painted pictures instead of each shaping its
// name into a glyph.
SymbolFace {
    id: root
    required property string name
    property real size: 20

    text: root.name
    font.family: "Material Icons"
    font.pixelSize: root.size
    color: Theme.textAlpha
    width: root.size
    height: root.size
}
