import QtQuick
import Movara.Texts
import Movara.Shared

// Switches a muscle map between all, trained and stretched volumes: a toggle of three buttons, at most 450
// wide with 16 of padding on each side; nothing when the map has not both trained and stretched volumes.
Item {
    id: root
    required property AnatomyViewState anatomyState
    // The width the row may take.
    property real availableWidth: 0
    readonly property Theme theme: ThemeBrightnessOverride.theme

    InteractiveAnatomyLayout {
        id: layout
        availableWidth: root.availableWidth
    }

    readonly property bool due: root.anatomyState !== null && root.anatomyState.hasTrainedAndStretchedVolumes
    visible: root.due
    implicitWidth: root.due ? layout.filterRowWidth : 0
    implicitHeight: root.due ? 32 : 0
    width: implicitWidth
    height: implicitHeight

    Rectangle {
        x: 16
        width: parent.width - 32
        height: 32
        radius: 8
        color: root.theme.foreground

        Row {
            Repeater {
                model: [
                    { filter: TrainedStretchedFilter.ALL, text: Texts.statistics.muscleGroupHeatmap.filterAll },
                    { filter: TrainedStretchedFilter.TRAINED, text: Texts.statistics.muscleGroupHeatmap.filterTrained },
                    { filter: TrainedStretchedFilter.STRETCHED, text: Texts.statistics.muscleGroupHeatmap.filterStretched }
                ]
                delegate: Rectangle {
                    id: option
                    required property var modelData
                    required property int index
                    readonly property bool selected: root.anatomyState !== null
                                                     && root.anatomyState.trainedStretchedFilter === option.modelData.filter
                    objectName: "filter_" + option.index
                    width: layout.filterButtonWidth
                    height: 32
                    radius: 8
                    color: option.selected ? root.theme.primaryAccent : "transparent"
                    Text {
                        anchors.centerIn: parent
                        text: option.modelData.text
                        font: root.theme.labelMedium.font
                        color: root.theme.colorForBackground(option.selected ? root.theme.primaryAccent
                                                                             : root.theme.foreground)
                    }
                    TapHandler {
                        onTapped: root.anatomyState.setTrainedStretchedFilter(option.modelData.filter)
                    }
                }
            }
        }
    }
}
