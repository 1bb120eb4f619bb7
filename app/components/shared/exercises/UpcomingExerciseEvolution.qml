import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts

// "Upcoming Exercises": what the exercise's evolutions will add, each with its sets and condition, and a
// preview button per evolution.
Column {
    id: root
    required property ExerciseEvolutionsViewModel model

    objectName: "upcomingExerciseEvolution"
    visible: root.model.upcoming.visible
    spacing: Theme.spacing.s

    DividerHeading {
        width: parent.width
        text: Texts.routine.upcomingExercises
        // Fixed English, as the help of this heading has no translations.
        helpTitle: "Upcoming Exercises"
        helpText: "Naturally you will get stronger when training consistently, therefore it is necessary to adapt the workouts to your progress. This means replacing exercises with more challenging exercises, adding additional exercises and other adaptions. Under this section, you can see when and how the Routine will change to adapt to your progress."
    }
    Repeater {
        model: root.model.upcoming.blocks
        delegate: Column {
            id: block
            required property var modelData
            width: root.width
            spacing: Theme.spacing.s
            Repeater {
                model: block.modelData.items
                delegate: RowLayout {
                    required property var modelData
                    width: block.width
                    spacing: Theme.spacing.m
                    MyCard {
                        Layout.preferredWidth: 70
                        Layout.preferredHeight: 70
                        radius: 12
                        Image {
                            width: 70
                            height: 70
                            visible: source !== ""
                            source: modelData.thumbnail
                            fillMode: Image.PreserveAspectCrop
                            asynchronous: true
                        }
                    }
                    Column {
                        Layout.fillWidth: true
                        Heading { width: parent.width; text: modelData.name; fontSize: 14 }
                        Text {
                            visible: modelData.setsLine !== ""
                            text: modelData.setsLine
                            font: Theme.bodySmall.font
                            color: Theme.textAlpha
                        }
                        Text {
                            width: parent.width
                            text: modelData.condition
                            font: Theme.bodySmall.font
                            color: Theme.textAlpha
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
            EvolutionTonalButton {
                objectName: "showPreview_" + block.modelData.preview.evolutionIndex
                anchors.right: parent.right
                text: block.modelData.preview.label
                enabled: block.modelData.preview.enabled
                onClicked: root.model.openEvolutionPreview(block.modelData.preview.evolutionIndex)
            }
        }
    }
}
