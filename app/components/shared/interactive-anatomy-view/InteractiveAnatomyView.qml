import QtQuick
import Movara.Shared

// The muscle map: the front figure left, the back figure right, 16 apart and centred against each other,
// then a gap of 16 and, when the state asks for it, the trained / stretched filter row. Taps on a region
// reach the state's onSelect; every announcement of the state repaints the figures.
Column {
    id: root
    required property AnatomyViewState anatomyState

    InteractiveAnatomyLayout {
        id: figureLayout
        availableWidth: root.width
    }

    Item {
        objectName: "figureRow"
        width: figureLayout.hasFigures ? root.width : 0
        height: figureLayout.hasFigures ? figureLayout.rowHeight : 0
        visible: figureLayout.hasFigures

        FrontViewAnatomyPainter {
            layout: figureLayout
            anatomyState: root.anatomyState
            y: (parent.height - height) / 2
        }
        BackViewAnatomyPainter {
            layout: figureLayout
            anatomyState: root.anatomyState
            x: figureLayout.slotWidth + 16
            y: (parent.height - height) / 2
        }
    }

    Item {
        width: 1
        height: 16
    }

    TrainedStretchedFilterRow {
        id: filterRow
        objectName: "trainedStretchedFilterRow"
        anchors.horizontalCenter: parent.horizontalCenter
        anatomyState: root.anatomyState
        availableWidth: root.width
        visible: root.anatomyState.showTrainedStretchedSelection && filterRow.due
    }
}
