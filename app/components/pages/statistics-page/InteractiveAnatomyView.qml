import QtQuick
import Movara.StatisticsPage as Statistics

// The heat map's figures: the front figure left, the back figure right, 16 apart and centred against each
// other; nothing when the width leaves no room for them. A tap on a named region opens its details sheet.
Item {
    id: root
    required property Statistics.MuscleGroupHeatMapViewModel model
    readonly property var layout: root.model.figureLayout(root.width, root.model.isFemale)

    objectName: "heatMapFigures"
    implicitHeight: root.layout.hasFigures ? root.layout.height : 0
    visible: root.layout.hasFigures

    Statistics.FrontViewAnatomyPainter {
        model: root.model
        layout: root.layout
        y: (root.height - height) / 2
    }
    Statistics.BackViewAnatomyPainter {
        model: root.model
        layout: root.layout
        x: root.layout.slotWidth + 16
        y: (root.height - height) / 2
    }

    // Made on the first tap of a region: most visits of the tab open no sheet.
    Loader {
        id: sheet
        active: false
        sourceComponent: Statistics.MuscleGroupDetailsSheet {
            model: root.model
            onClosed: root.model.sheetClosed()
        }
    }
    Connections {
        target: root.model
        function onSheetRequested() {
            sheet.active = true
            sheet.item.open()
        }
        function onSheetDismissRequested() {
            if (sheet.item)
                sheet.item.close()
        }
    }
}
