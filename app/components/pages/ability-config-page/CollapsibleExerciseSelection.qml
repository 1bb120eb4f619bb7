import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AbilityConfigPage

// The exercises of one phase key of a program's ability behind its collapsible header; once opened, the body
// keeps its rows at height 0 while closed.
CollapsibleSection {
    id: root
    objectName: "collapsibleExerciseSelection"

    CollapsibleSectionHeader {
        objectName: "exerciseSelectionHeader"
        label: Texts.program.programAbilityComponent.selectExercises
        helpTitle: Texts.program.programAbilityComponent.exerciseSelection
        helpText: Texts.program.programAbilityComponent.exerciseSelectionHelpMessage
    }
    CollapsibleBody {
        objectName: "exerciseSelectionBody"
        content: ProgramAbilityExerciseSelectionComponent { model: root.model.selection }
    }
}
