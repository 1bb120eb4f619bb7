import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Texts
import Movara.Shared

// The sheet of one muscle group: its sets trained and stretched, then per kind the exercises behind them.
// It opens at 70 % of the window's height and can be dragged by its handle between 10 % and 80 %.
KitPopup {
    id: root
    required property muscleGroupSheetLook look
    property ExerciseViewActions actions: null
    property real heightFraction: 0.7

    parent: Overlay.overlay
    modal: true
    padding: 0
    width: parent ? parent.width : 400
    height: parent ? parent.height * root.heightFraction : 400
    x: 0
    y: parent ? parent.height - root.height : 0
    onAboutToShow: root.heightFraction = 0.7

    background: CardShape {
        color: Theme.background10
        corners: ({ topLeft: 20, topRight: 20, bottomLeft: 0, bottomRight: 0 })
    }

    // The content is made only while the sheet shows: every map carries a closed sheet, and making its
    // close-up and lists with the map would double the map's opening.
    Loader {
        anchors.fill: parent
        active: root.visible
        sourceComponent: Component {
            Flickable {
                contentHeight: content.implicitHeight
                clip: true

                Column {
                    id: content
                    x: 16
                    width: parent.width - 32
                    topPadding: 8
                    bottomPadding: 8
                    spacing: 8

                    Item {
                        width: parent.width
                        height: 21
                        Rectangle {
                            objectName: "dragHandle"
                            anchors.centerIn: parent
                            width: 40
                            height: 5
                            radius: 2.5
                            color: Theme.mutedText
                        }
                        DragHandler {
                            target: null
                            yAxis.enabled: true
                            xAxis.enabled: false
                            property real startFraction: 0.7
                            onActiveChanged: if (active) startFraction = root.heightFraction
                            onTranslationChanged: root.heightFraction = Math.max(0.1, Math.min(0.8,
                                startFraction - translation.y / Math.max(1, root.parent.height)))
                        }
                    }

                    Row {
                        width: parent.width
                        spacing: 16
                        AnatomyDetailView {
                            objectName: "sheetCloseUp"
                            width: 40
                            height: 40
                            cardWidth: 40
                            cardHeight: 40
                            imageOnly: true
                            wrap: true
                            primaryMuscleGroups: root.look.muscleGroup === "" ? [] : [root.look.muscleGroup]
                        }
                        Column {
                            width: parent.width - 56
                            Text {
                                objectName: "muscleGroupName"
                                width: parent.width
                                text: root.look.displayName
                                font: Theme.displayMedium.font
                                color: Theme.text
                                wrapMode: Text.Wrap
                            }
                            Row {
                                spacing: 8
                                Text {
                                    objectName: "setsTrained"
                                    visible: text !== ""
                                    text: root.look.trainedText
                                    font: Theme.bodyMedium.font
                                    color: Theme.text
                                }
                                Text {
                                    objectName: "setsStretched"
                                    visible: text !== ""
                                    text: root.look.stretchedText
                                    font: Theme.bodyMedium.font
                                    color: Theme.text
                                }
                            }
                        }
                    }

                    Item { width: 1; height: 16 }

                    Repeater {
                        model: root.look.sections
                        delegate: Column {
                            id: section
                            required property var modelData
                            objectName: "sheetSection"
                            width: content.width
                            spacing: 4
                            Text {
                                objectName: "sectionHeading"
                                text: section.modelData.heading
                                font: Theme.titleLarge.font
                                color: Theme.text
                            }
                            Text {
                                text: Texts.app.programVolumePreview.withFollowingExercises
                                font: Theme.bodyMedium.font
                                color: Theme.text
                            }
                            TrainedExercisesList {
                                width: parent.width
                                exercises: section.modelData.exercises
                                actions: root.actions
                            }
                        }
                    }

                    Text {
                        objectName: "noExercisesIncluded"
                        visible: root.look.noExercises
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: Texts.app.programVolumePreview.noExercisesIncluded
                        font: Theme.bodyMedium.font
                        color: Theme.text
                    }
                }
            }
        }
    }
}
