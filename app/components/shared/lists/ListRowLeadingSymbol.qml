import QtQuick
import Movara.Shared

// A symbol of a row's leading part (a badge's, a picture's stand-in), centred, as the symbol font draws it: one
// painted picture that the rows showing it share, where a text item lays the symbol out in every row.
SymbolFace {
    property real size: 24
    anchors.centerIn: parent
    width: size
    height: size
    font.family: "Material Icons"
    font.pixelSize: size
}
