import QtQuick
import Movara.Texts
import Movara.Shared

// Switches a muscle map between all, trained and stretched volumes: a toggle of three buttons, at most 450
// wide with 16 of padding on each side; nothing when the map has not both trained and stretched volumes.
// The bar paints the buttons and takes their taps; the items below only name and place them, for a screen
// reader and for a finder of a button.
TrainedStretchedFilterBar {
    id: root
    theme: ThemeBrightnessOverride.theme
    labels: [Texts.statistics.muscleGroupHeatmap.filterAll, Texts.statistics.muscleGroupHeatmap.filterTrained,
             Texts.statistics.muscleGroupHeatmap.filterStretched]
    visible: root.due

    Repeater {
        model: root.due ? root.labels : []
        delegate: Item {
            id: option
            required property string modelData
            required property int index
            objectName: "filter_" + option.index
            x: root.padding + option.index * root.buttonWidth
            width: root.buttonWidth
            height: root.height
            Accessible.role: Accessible.Button
            Accessible.name: option.modelData
            Accessible.checkable: true
            Accessible.checked: root.anatomyState.trainedStretchedFilter === option.index
            Accessible.onPressAction: root.choose(option.index)
        }
    }
}
