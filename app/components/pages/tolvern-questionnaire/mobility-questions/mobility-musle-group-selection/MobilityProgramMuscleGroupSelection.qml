import QtQuick
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage
import Movara.TolvernQuestionnaire

// The mobility areas' priority sliders; opening them stores the default priorities when there are none.
MuscleGroupPrioritySliders {
    id: root
    required property MobilityProgramMuscleGroupSelectionState page

    objectName: "mobilityMuscleGroupSelection"
    // Empty until the page has its answers, so that no sliders are made on values it has not read.
    groups: root.page.questionnaire ? root.page.groups : []
    female: root.page.female
    changeAction: (key, value) => root.page.setPriority(key, value)
}
