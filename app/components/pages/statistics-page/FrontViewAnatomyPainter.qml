import QtQuick
import Movara.Shared
import Movara.StatisticsPage as Statistics

// The heat map's front figure, as tall as the body's proportions for its width; it paints and reports taps
// through the heat map's card.
Statistics.AnatomyPainter {
    id: root
    required property Statistics.MuscleGroupHeatMapViewModel model
    required property var layout

    objectName: "heatMapFrontFigure"
    figure: root.layout.frontFigure
    width: root.layout.slotWidth
    height: root.layout.frontHeight
    dark: Theme.dark
    labelFont: Theme.labelSmall.font
    Component.onCompleted: root.model.attach(root)
}
