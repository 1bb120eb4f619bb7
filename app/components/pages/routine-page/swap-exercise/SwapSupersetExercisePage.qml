import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.RoutinePage

// "Exercise Alternatives": the warm-up blocks that may replace the current block, one opened at a time.
Page {
    id: root
    objectName: "swapSupersetExercisePage"
    required property SwapSupersetExercisePageViewModel model

    background: Rectangle { color: Theme.background00 }
    header: SwapPageBar { title: root.model.title; onLeave: root.model.leave() }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + Theme.spacing.xl
        clip: true
        ResponsiveContainer {
            width: parent.width
            height: column.implicitHeight
            Column {
                id: column
                topPadding: Theme.spacing.s
                spacing: Theme.spacing.s
                MyCard {
                    width: parent.width
                    implicitHeight: instruction.implicitHeight + 2 * Theme.spacing.m
                    Row {
                        x: Theme.spacing.m
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.spacing.s
                        MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "info"; color: Theme.primaryAccent }
                        Text {
                            id: instruction
                            objectName: "swapInstruction"
                            width: column.width - 3 * Theme.spacing.m - 24
                            text: root.model.instruction
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: Theme.text
                            font: Theme.bodyMedium.font
                        }
                    }
                }
                MyCard {
                    objectName: "replaceInAllCard"
                    visible: root.model.showsReplaceInAll
                    width: parent.width
                    implicitHeight: replaceInAll.implicitHeight
                    CheckBox {
                        id: replaceInAll
                        objectName: "replaceInAllWorkouts"
                        width: parent.width
                        text: root.model.replaceInAllText
                        checked: root.model.replaceInAllWorkouts
                        onToggled: root.model.toggleReplaceInAll()
                    }
                }
                Text {
                    objectName: "optionsCount"
                    text: root.model.countText
                    color: Theme.textAlpha
                    font: Theme.bodyMedium.font
                }
                Repeater {
                    model: root.model.entries
                    delegate: SwapSupersetCandidate {
                        required property var modelData
                        required property int index
                        objectName: "candidate_" + index
                        width: column.width
                        entry: modelData
                        notYetSupportedText: root.model.notYetSupportedText
                        currentText: root.model.currentText
                        selectText: root.model.selectText
                        onToggled: root.model.toggleExpanded(index)
                        onSelected: root.model.select(index)
                    }
                }
            }
        }
    }
}
