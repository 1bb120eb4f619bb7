import QtQuick
import Movara.Shared
import Movara.WorkoutLogSections

// The evolutions of the program that this workout made fulfilled. Their list with its apply actions takes
// this place once it is built; until then each evolution shows what it asked for.
Item {
    id: root
    required property NewlyFulfilledEvolutionsOverviewModel model

    implicitWidth: 400
    implicitHeight: root.model.isEmpty ? 0 : list.implicitHeight + 8
    visible: !root.model.isEmpty

    Column {
        id: list
        objectName: "fulfilledEvolutionsSlot"
        x: 8
        y: 8
        width: root.width - 16
        spacing: 8
        Repeater {
            model: root.model.conditions
            delegate: MyCard {
                required property string modelData
                width: list.width
                implicitHeight: row.implicitHeight + 24
                Row {
                    id: row
                    x: 12
                    y: 12
                    spacing: 8
                    MaterialIcon { name: "upgrade"; size: 22; color: Theme.primaryAccent }
                    Text {
                        objectName: "fulfilledEvolution"
                        width: list.width - 54
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData
                        font: Theme.bodyMedium.font
                        color: Theme.text
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }
}
