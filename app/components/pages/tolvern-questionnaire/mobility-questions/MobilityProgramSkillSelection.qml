import QtQuick
import Movara.CalisthenicsSkillsSelection
import Movara.TolvernQuestionnaire

// The six mobility skill cards, in the calisthenics skill question's card.
Column {
    id: root
    required property MobilityProgramSkillSelectionState page

    objectName: "mobilitySkillSelection"
    spacing: 16

    Repeater {
        model: root.page.options
        delegate: ExerciseSelectionOption {
            required property var modelData
            required property int index
            objectName: "mobilitySkillOption" + index
            width: root.width
            option: modelData
            selected: root.page.selectedKeys.indexOf(modelData.key) >= 0
            onTap: root.page.selectValue(modelData.key)
        }
    }
}
