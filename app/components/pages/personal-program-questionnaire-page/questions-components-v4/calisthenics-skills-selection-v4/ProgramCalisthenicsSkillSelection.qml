import QtQuick
import Movara.CalisthenicsSkillsSelection

// The thirteen skill cards in the table's order; a tap toggles the skill in the page's list.
Column {
    id: root
    required property ProgramCalisthenicsSkillSelectionState page

    objectName: "calisthenicsSkillSelection"
    spacing: 16

    Repeater {
        model: root.page.options
        delegate: ExerciseSelectionOption {
            required property var modelData
            required property int index
            objectName: "skillOption_" + modelData.key
            width: root.width
            option: modelData
            selected: root.page.selectedKeys.indexOf(modelData.key) >= 0
            onTap: root.page.selectValue(modelData.key)
        }
    }
}
