import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.EditBaseExercise

// The common mistakes of the preset: a card per mistake with edit and delete, and "Add".
ColumnLayout {
    id: root
    required property ExercisePresetCommonMistakesEditingViewModel model
    spacing: Theme.spacing.s

    RowLayout {
        Layout.fillWidth: true
        Text {
            Layout.fillWidth: true
            text: Texts.editRoutine.editBaseExercise.commonMistakes.title
            font: Theme.titleSmall.font
            color: Theme.text
        }
        KitFilledButton {
            objectName: "addCommonMistake"
            tonal: true
            iconName: "add"
            text: Texts.app.general.add
            onClicked: root.model.addCommonMistake()
        }
    }
    MyCard {
        objectName: "commonMistakesEmpty"
        Layout.fillWidth: true
        visible: root.model.isEmpty
        implicitHeight: emptyRow.implicitHeight + 2 * Theme.spacing.m
        RowLayout {
            id: emptyRow
            x: Theme.spacing.m
            y: Theme.spacing.m
            spacing: Theme.spacing.s
            MaterialIcon { name: "warning_amber"; size: Theme.sizes.iconMedium; color: Theme.textAlpha }
            Text { text: Texts.editRoutine.editBaseExercise.commonMistakes.empty; color: Theme.textAlpha; font: Theme.bodyMedium.font }
        }
    }
    Repeater {
        model: root.model
        delegate: MyCard {
            id: card
            required property int index
            required property string title
            required property string description
            required property string solution
            objectName: "commonMistake" + card.index
            Layout.fillWidth: true
            implicitHeight: body.implicitHeight + 2 * Theme.spacing.m
            ColumnLayout {
                id: body
                x: Theme.spacing.m
                y: Theme.spacing.m
                width: card.width - 2 * Theme.spacing.m
                spacing: Theme.spacing.xs
                RowLayout {
                    Layout.fillWidth: true
                    Text {
                        objectName: "mistakeTitle"
                        Layout.fillWidth: true
                        text: card.title
                        font: Theme.titleSmall.font
                        color: Theme.text
                        wrapMode: Text.Wrap
                    }
                    ToolButton {
                        objectName: "editMistake"
                        contentItem: MaterialIcon { name: "edit"; size: Theme.sizes.iconSmall; color: Theme.text }
                        onClicked: root.model.editCommonMistake(card.index)
                    }
                    ToolButton {
                        objectName: "deleteMistake"
                        contentItem: MaterialIcon { name: "delete"; size: Theme.sizes.iconSmall; color: Theme.error }
                        onClicked: root.model.deleteCommonMistake(card.index)
                    }
                }
                Text {
                    Layout.fillWidth: true
                    visible: card.description.length > 0
                    text: card.description
                    wrapMode: Text.Wrap
                    color: Theme.text
                    font: Theme.bodyMedium.font
                }
                RowLayout {
                    Layout.fillWidth: true
                    visible: card.solution.length > 0
                    MaterialIcon { name: "lightbulb_outline"; size: Theme.sizes.iconSmall; color: Theme.primaryAccent }
                    Text {
                        Layout.fillWidth: true
                        text: card.solution
                        wrapMode: Text.Wrap
                        color: Theme.primaryAccent
                        font: Theme.bodyMedium.font
                    }
                }
            }
        }
    }
    CommonMistakeEditDialog {
        model: root.model.dialog
    }
}
