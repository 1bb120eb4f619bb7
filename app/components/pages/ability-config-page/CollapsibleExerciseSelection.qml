import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AbilityConfigPage

// The exercises of one phase key of a program's ability behind its collapsible header; closed, the body keeps
// its rows at height 0.
Column {
    id: root
    objectName: "collapsibleExerciseSelection"
    required property CollapsibleExerciseSelectionViewModel model

    CollapsibleSectionHeader {
        objectName: "exerciseSelectionHeader"
        width: root.width
        title: root.model.title
        label: Texts.program.programAbilityComponent.selectExercises
        helpTitle: Texts.program.programAbilityComponent.exerciseSelection
        helpText: Texts.program.programAbilityComponent.exerciseSelectionHelpMessage
        expanded: root.model.expanded
        onClicked: root.model.toggleExpanded()
    }
    Item {
        objectName: "exerciseSelectionBody"
        width: root.width
        height: root.model.expanded ? selection.implicitHeight : 0
        clip: true
        Behavior on height { NumberAnimation { duration: 200 } }
        ProgramAbilityExerciseSelectionComponent {
            id: selection
            width: parent.width
            model: root.model.selection
        }
    }
}
