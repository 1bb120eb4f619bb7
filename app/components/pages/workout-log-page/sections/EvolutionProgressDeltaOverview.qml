import QtQuick
import Movara.Shared
import Movara.WorkoutLogSections

// How far the workout moved the program's exercises towards mastery, one part per evolution category.
// Nothing at all until computed, or when nothing advanced.
Item {
    id: root
    required property EvolutionProgressDeltaOverviewModel model

    implicitWidth: 400
    implicitHeight: root.model.isEmpty ? 0 : column.implicitHeight
    visible: !root.model.isEmpty

    Column {
        id: column
        width: root.width
        spacing: 12
        Repeater {
            model: root.model.categories
            delegate: Column {
                id: category
                required property var modelData
                objectName: "evolutionCategory"
                width: column.width
                spacing: 8
                Row {
                    spacing: 8
                    Rectangle { width: 4; height: 16; radius: 2; color: Theme.primaryAccent; anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        objectName: "categoryHeading"
                        text: category.modelData.heading
                        font.pixelSize: Theme.titleMedium.font.pixelSize
                        font.weight: Font.DemiBold
                        color: Theme.text
                    }
                }
                Repeater {
                    model: category.modelData.rows
                    delegate: EvolutionAdvanceRow {
                        required property var modelData
                        width: category.width
                        row: modelData
                    }
                }
            }
        }
    }
}
