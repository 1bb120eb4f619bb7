import QtQuick
import Movara.Shared
import Movara.AbilityConfigPage

// The total volume of an ability in each of its groups on the combined card, one slider per group.
MyCard {
    id: root
    objectName: "combinedVolumeSelection"
    required property list<AbilityVolumeSliderViewModel> sliders

    color: Theme.foreground
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        Repeater {
            model: root.sliders
            delegate: Column {
                id: row
                required property AbilityVolumeSliderViewModel modelData
                required property int index
                width: column.width
                Rectangle { width: row.width; height: 1; visible: row.index > 0; color: Theme.background10 }
                AbilityVolumeSlider { width: row.width; model: row.modelData }
            }
        }
    }
}
