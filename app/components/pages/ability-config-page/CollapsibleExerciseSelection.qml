import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AbilityConfigPage

// The exercises of one phase key of a program's ability behind its collapsible header; once opened, the body
// keeps its rows at height 0 while closed.
CollapsibleSection {
    id: root
    objectName: "collapsibleExerciseSelection"

    // Stacked by bindings rather than a Column, whose height lags until its next layout pass: the list
    // sizes its card from this height as the card is made.
    implicitHeight: header.height + body.height

    CollapsibleSectionHeader {
        id: header
        objectName: "exerciseSelectionHeader"
        width: root.width
        title: root.title
        label: Texts.program.programAbilityComponent.selectExercises
        helpTitle: Texts.program.programAbilityComponent.exerciseSelection
        helpText: Texts.program.programAbilityComponent.exerciseSelectionHelpMessage
        expanded: root.expanded
        onClicked: root.model.toggleExpanded()
    }
    CollapsibleBody {
        id: body
        y: header.height
        objectName: "exerciseSelectionBody"
        width: root.width
        expanded: root.expanded
        content: ProgramAbilityExerciseSelectionComponent { model: root.model.selection }
    }
}
