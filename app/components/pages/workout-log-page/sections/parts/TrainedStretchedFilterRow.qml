import QtQuick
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
        delegate: Rectangle {
            id: option
            required property var modelData
            readonly property bool selected: root.anatomyState !== null
                                             && root.anatomyState.trainedStretchedFilter === option.modelData.filter
            objectName: "filter_" + option.modelData.text
            width: (root.width - 2 * root.spacing) / 3
            height: 36
            radius: 18
            color: option.selected ? Theme.primaryAccent : Theme.foreground
            Text {
                anchors.centerIn: parent
                text: option.modelData.text
                font: Theme.labelLarge.font
                color: option.selected ? Theme.background00 : Theme.text
            }
            TapHandler {
                onTapped: root.anatomyState.setTrainedStretchedFilter(option.modelData.filter)
            }
        }
    }
}
