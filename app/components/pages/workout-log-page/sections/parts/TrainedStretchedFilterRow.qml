import QtQuick
import QtQuick.Controls.Material
import Movara.Texts
import Movara.Shared

// Switches the muscle map between all, trained and stretched volumes.
Row {
    id: root
    property AnatomyViewState anatomyState: null

    spacing: 8

    Repeater {
        model: [
            { filter: TrainedStretchedFilter.ALL, text: Texts.statistics.muscleGroupHeatmap.filterAll },
            { filter: TrainedStretchedFilter.TRAINED, text: Texts.statistics.muscleGroupHeatmap.filterTrained },
            { filter: TrainedStretchedFilter.STRETCHED, text: Texts.statistics.muscleGroupHeatmap.filterStretched }
        ]
        delegate: Button {
            required property var modelData
            objectName: "filter_" + modelData.text
            width: (root.width - 2 * root.spacing) / 3
            text: modelData.text
            checkable: false
            highlighted: root.anatomyState !== null && root.anatomyState.trainedStretchedFilter === modelData.filter
            onClicked: root.anatomyState.setTrainedStretchedFilter(modelData.filter)
        }
    }
}
