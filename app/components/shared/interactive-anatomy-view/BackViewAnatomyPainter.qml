import QtQuick
import Movara.Shared

// The back figure of the muscle map, male or female after the signed-in user, as tall as its proportions.
AnatomyFigurePainter {
    required property InteractiveAnatomyLayout layout
    objectName: "backFigure"
    figure: layout.backFigure
    width: layout.slotWidth
    height: layout.backHeight
}
