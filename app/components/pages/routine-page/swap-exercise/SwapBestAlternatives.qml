import QtQuick
import Movara.Shared
import Movara.ContentCards
import Movara.RoutinePage

// "Best Alternatives": the ability's other options with their selection chips, or the ability's presets,
// then the heading of the rest of the library.
Column {
    id: root
    objectName: "bestAlternatives"
    required property SwapExerciseRoutinePageViewModel model
    spacing: Theme.spacing.s

    Text {
        objectName: "bestAlternativesTitle"
        text: root.model.bestAlternativesTitle
        color: Theme.textAlpha
        font: Theme.titleSmall.font
    }
    Repeater {
        model: root.model.headerRows
        delegate: Column {
            id: entry
            required property var modelData
            required property int index
            width: root.width
            spacing: Theme.spacing.xs
            PresetListItem {
                objectName: "alternative_" + entry.index
                width: parent.width
                preset: entry.modelData.preset
                opensPage: false
                onPresetTapped: root.model.pickHeaderRow(entry.index)
            }
            Flow {
                objectName: "alternativeChips_" + entry.index
                visible: entry.modelData.chips.length > 0
                width: parent.width
                spacing: Theme.spacing.xs
                Repeater {
                    model: entry.modelData.chips
                    delegate: MyChip {
                        required property var modelData
                        readonly property color fill: Theme[modelData.fill]
                        title: modelData.text
                        color: Qt.rgba(fill.r, fill.g, fill.b, modelData.opacity)
                    }
                }
            }
        }
    }
    Text {
        objectName: "unrelatedTitle"
        text: root.model.unrelatedTitle
        color: Theme.textAlpha
        font: Theme.titleSmall.font
        bottomPadding: Theme.spacing.s
    }
}
