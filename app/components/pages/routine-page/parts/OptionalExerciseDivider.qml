import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

// Sets the optional accessory exercises apart from the ones the workout needs.
Item {
    id: root
    objectName: "optionalDivider"
    implicitHeight: help.implicitHeight + 2 * Theme.spacing.m
    height: visible ? implicitHeight : 0

    HelpItem {
        id: help
        y: Theme.spacing.m
        helpTitle: "Optional Accessory Exercises"
        helpText: "These exercises add to the workout but are not needed: do them when you have the time and energy left."
        Label {
            text: Texts.routine.optionalAccessoryExercises
            font: Theme.labelLarge.font
            color: Theme.textAlpha
        }
    }
}
