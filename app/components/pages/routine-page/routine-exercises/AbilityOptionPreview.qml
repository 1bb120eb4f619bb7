import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.RoutinePage

// The ability the exercise stands for in the program: its name and muscles, and the actions that change
// what the ability gets; the actions stand in the title row from 680 pixels on, below it before.
Column {
    id: root
    required property abilityOptionPreviewLook look
    required property var exercise
    property RoutinePageViewModel pageModel: null
    readonly property bool wide: root.look.buttonsInTitleRow(root.width)

    spacing: Theme.spacing.s

    Rectangle { width: root.width; height: 1; color: Theme.background10 }

    Row {
        objectName: "abilityTitleRow"
        width: root.width
        spacing: Theme.spacing.s
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - (muscles.visible ? muscles.width + parent.spacing : 0)
                   - (root.wide ? wideButtons.width + parent.spacing : 0)
            Text { text: Texts.routine.fromMovementPattern; color: Theme.textAlpha; font: Theme.bodySmall.font }
            Text {
                objectName: "abilityName"
                width: parent.width
                text: root.look.name
                color: Theme.text
                font: Theme.titleMedium.font
                elide: Text.ElideRight
            }
        }
        AnatomyDetailView {
            id: muscles
            objectName: "abilityMuscles"
            visible: root.look.showsMuscles
            anchors.verticalCenter: parent.verticalCenter
            cardWidth: 40
            cardHeight: 40
            imageOnly: true
            hideMuscleList: true
            primaryMuscleGroups: root.look.primaryMuscleGroups
            secondaryMuscleGroups: root.look.secondaryMuscleGroups
            primaryStretchedMuscleGroups: root.look.primaryStretchedMuscleGroups
            secondaryStretchedMuscleGroups: root.look.secondaryStretchedMuscleGroups
        }
        AbilityActions {
            id: wideButtons
            visible: root.wide
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    AbilityActions {
        objectName: "abilityCompactActions"
        visible: !root.wide
        anchors.right: parent.right
    }
    Text {
        objectName: "abilityDescription"
        visible: root.look.isCombined
        width: root.width
        horizontalAlignment: Text.AlignRight
        text: Texts.routine.abilityDescription
        color: Theme.textAlpha
        font: Theme.bodySmall.font
        wrapMode: Text.Wrap
    }

    // The program variant offers Configure then Swap Exercise; the combined one Replace Exercise then Configure.
    component AbilityActions: Row {
        spacing: Theme.spacing.s
        Button {
            objectName: "abilityReplace"
            visible: root.look.isCombined
            flat: true
            text: Texts.routine.replaceExercise
            onClicked: if (root.pageModel) root.pageModel.swapAbilityExercise(root.exercise)
        }
        Button {
            objectName: "abilityConfigure"
            highlighted: true
            Material.background: Theme.foreground
            Material.foreground: Theme.text
            text: Texts.routine.configure + "  \u203A"
            onClicked: if (root.pageModel) root.pageModel.configureAbility(root.exercise)
        }
        Button {
            objectName: "abilitySwap"
            visible: !root.look.isCombined
            highlighted: true
            Material.background: Theme.foreground
            Material.foreground: Theme.text
            icon.source: ""
            text: Texts.routine.swapExercise.swap + "  \u21C4"
            onClicked: if (root.pageModel) root.pageModel.swapAbilityExercise(root.exercise)
        }
    }
}
