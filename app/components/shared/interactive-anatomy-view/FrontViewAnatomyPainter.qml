import QtQuick
import Movara.Shared

// The front figure of the muscle map, male or female after the signed-in user, as tall as its proportions.
AnatomyFigurePainter {
    required property InteractiveAnatomyLayout layout
    objectName: "frontFigure"
    figure: layout.frontFigure
    width: layout.slotWidth
    height: layout.frontHeight
}
