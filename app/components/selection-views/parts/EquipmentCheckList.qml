import QtQuick
import Movara.Shared
import Movara.Texts

// The edition's equipment by category as ticks with their pictures.
Column {
    id: root
    required property var sections
    signal toggled(string name)

    Repeater {
        model: root.sections
        Column {
            id: category
            required property var modelData
            width: root.width
            Text {
                topPadding: Theme.spacing.s
                leftPadding: Theme.spacing.m
                text: category.modelData.title
                color: Theme.textAlpha
                font: Theme.bodySmall.font
            }
            Repeater {
                model: category.modelData.rows
                FilterCheckRow {
                    required property var modelData
                    objectName: "equipment_" + modelData.name
                    width: category.width
                    label: Texts.tree.mapText("constants.equipments", modelData.name) ?? modelData.name
                    picture: modelData.picture
                    checked: modelData.checked
                    onToggled: root.toggled(modelData.name)
                }
            }
        }
    }
}
