import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.WorkoutPage

// The row of one set of a running exercise: heading, repetition, weight, RIR and band inputs, and the
// check box or stop button. Swiping it to the left offers the note and deleting the set.
SwipeDelegate {
    id: root
    required property ExerciseSetInputsViewModel model

    padding: 0
    topInset: 0
    bottomInset: 0
    implicitHeight: body.implicitHeight + (root.model.isFirst ? 16 : 0) + 12

    background: Item {}
    contentItem: Item {
        implicitHeight: body.implicitHeight

        Rectangle {
            id: body
            objectName: "setRowBody"
            y: (root.model.isFirst ? 16 : 0) + 12
            width: parent.width
            implicitHeight: inputsColumn.implicitHeight + 16 + (root.model.isLast ? 8 : 24)
            height: implicitHeight
            readonly property color token: Theme[root.model.background]
            color: root.model.background === "background10" ? token : Qt.rgba(token.r, token.g, token.b, 0.3)
            radius: 0

            // A plain column, so that the inputs have their width (and the repetition input its buttons)
            // from the start.
            Column {
                id: inputsColumn
                x: 8
                y: 16
                width: parent.width - 16
                spacing: 4

                RowLayout {
                    id: inputs
                    width: parent.width
                    spacing: 4

                    SetRepInput {
                        visible: root.model.showsRepInput
                        model: root.model
                        compact: root.model.isRepInputCompact(inputs.width)
                    }
                    SetInputField {
                        objectName: "weightField"
                        visible: root.model.showsWeightInput
                        width: 90
                        Layout.preferredWidth: 90
                        Layout.preferredHeight: 40
                        placeholderText: root.model.weightUnit
                        shownText: root.model.weightText
                        onEdited: (text) => root.model.typeWeight(text)
                    }
                    KitComboBox {
                        id: rir
                        objectName: "rirInput"
                        visible: root.model.showsRirInput
                        Layout.preferredHeight: 40
                        Layout.preferredWidth: 64
                        model: root.model.rirChoices
                        currentIndex: root.model.rirIndex
                        displayText: currentIndex < 0 ? "RIR" : currentText + " RIR"
                        font.pixelSize: 12
                        indicator: null
                        leftPadding: 4
                        rightPadding: 4
                        background: Rectangle {
                            radius: 10
                            color: "transparent"
                            border.width: 2
                            border.color: Theme.foreground
                        }
                        contentItem: Text {
                            text: rir.displayText
                            font: rir.font
                            color: rir.currentIndex < 0 ? Theme.textAlpha : Theme.text
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                        }
                        onActivated: (index) => root.model.chooseRir(root.model.rirChoices[index])
                    }
                    RoundButton {
                        objectName: "bandButton"
                        visible: root.model.showsBandInput
                        Layout.preferredWidth: 32
                        Layout.preferredHeight: 32
                        padding: 0
                        background: Rectangle {
                            radius: 16
                            color: root.model.bandColor
                            border.width: root.model.hasBand ? 0 : 2
                            border.color: Theme.foreground
                        }
                        contentItem: MaterialIcon {
                            name: "note"
                            size: 18
                            color: root.model.hasBand ? Theme.colorForBackground(root.model.bandColor) : Theme.foreground
                        }
                        onClicked: bandDialog.createObject(root, { model: root.model }).open()
                    }
                    Item { Layout.fillWidth: true; height: 1 }
                    ToolButton {
                        objectName: "setVideoEdit"
                        visible: root.model.showsVideoEdit
                        contentItem: MaterialIcon { name: "video_settings"; size: 20; color: Theme.text }
                        onClicked: root.model.openNote()
                    }
                    KitFilledButton {
                        objectName: "setStop"
                        visible: root.model.isActive
                        Layout.preferredHeight: 40
                        iconName: "check"
                        onClicked: root.model.stop()
                    }
                    CheckBox {
                        objectName: "setDone"
                        Layout.preferredWidth: 40
                        padding: 0
                        visible: !root.model.isActive
                        checked: root.model.isCompleted
                        onClicked: root.model.toggleCompleted()
                    }
                    ToolButton {
                        objectName: "setPlay"
                        Layout.preferredWidth: 32
                        padding: 0
                        visible: !root.model.isActive
                        contentItem: MaterialIcon { name: "play_arrow"; size: 24; color: Theme.text }
                        onClicked: root.model.play()
                    }
                }
                ProgressiveOverloadAssistantHints {
                    width: parent.width
                    model: root.model
                    onLearnMore: explanation.createObject(root, { model: root.model.makeExplanation() }).open()
                }
                // The previous result, when the prescription holds its place in the heading.
                Row {
                    objectName: "previousResult"
                    visible: root.model.previousResultLine !== ""
                    anchors.right: parent.right
                    spacing: 4
                    MaterialIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "history"
                        size: 12
                        color: Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.5)
                    }
                    Text {
                        text: root.model.previousResultLine
                        font: Theme.bodySmall.font
                        color: Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.5)
                    }
                }
            }
        }

        RowLayout {
            objectName: "setHeadingRow"
            x: 8
            y: root.model.isFirst ? 16 : 0
            width: parent.width - 16
            spacing: 8

            MyChipAccent {
                objectName: "setHeading"
                label: root.model.heading
                fillColor: Theme[root.model.chipFill]
                borderColor: "transparent"
            }
            // The records this set would beat.
            ToolButton {
                objectName: "setTrophy"
                visible: root.model.prLabels.length > 0
                padding: 4
                Layout.preferredWidth: 26
                Layout.preferredHeight: 26
                contentItem: MaterialIcon { name: "emoji_events"; size: 18; color: Theme.primaryAccent }
                onClicked: prDialog.createObject(root, { labels: root.model.prLabels }).open()
            }
            Text {
                objectName: "setProgression"
                Layout.fillWidth: true
                text: root.model.progressionName
                elide: Text.ElideRight
                maximumLineCount: 1
                font: Theme.labelSmall.font
                color: Theme.text
            }
            Repeater {
                model: root.model.headingPills
                delegate: MyChipAccent {
                    required property var modelData
                    objectName: "setPill"
                    icon: modelData.icon
                    label: modelData.text
                    fillColor: Theme[modelData.fill]
                    borderColor: "transparent"
                }
            }
        }
    }

    Component {
        id: explanation
        ProgressiveOverloadAssistantExplanationPage {
            onClosed: destroy()
            // Released once its bindings are gone, so none of them reads a deleted explanation.
            Component.onDestruction: root.model.releaseExplanation(model)
        }
    }

    Component {
        id: prDialog
        SetPrDialog {
            objectName: "prDialog"
            onClosed: destroy()
        }
    }

    Component {
        id: bandDialog
        SetBandDialog {
            objectName: "bandDialog"
            onClosed: destroy()
        }
    }

    // The swipe delegate takes the presses on the actions behind the row; they answer through its attached signal.
    swipe.right: Row {
        anchors.right: parent.right
        height: parent.height
        Rectangle {
            objectName: "setNote"
            height: parent.height
            width: root.width / 4
            color: Theme.primaryAccent
            Row {
                anchors.centerIn: parent
                spacing: 4
                MaterialIcon { name: "note"; size: 20; color: Theme.colorForBackground(Theme.primaryAccent) }
                Text { text: Texts.workout.baseExercisePlayer.noteTitle; color: Theme.colorForBackground(Theme.primaryAccent); font: Theme.labelLarge.font }
            }
            SwipeDelegate.onClicked: { root.swipe.close(); root.model.openNote() }
        }
        Rectangle {
            objectName: "setDelete"
            height: parent.height
            width: root.width / 4
            color: Theme.error
            MaterialIcon { anchors.centerIn: parent; name: "delete"; size: 20; color: "white" }
            SwipeDelegate.onClicked: { root.swipe.close(); root.model.remove() }
        }
    }
}
