import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.WorkoutPage

// The row of one set of a running exercise: heading, repetition, weight, RIR and band inputs, and the
// check box or stop button. Swiping it to the left offers the note and deleting the set.
SwipeDelegate {
    id: root
    required property ExerciseSetInputsViewModel model

    signal noteRequested()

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
            implicitHeight: inputs.implicitHeight + 16 + (root.model.isLast ? 8 : 24)
            height: implicitHeight
            readonly property color token: Theme[root.model.background]
            color: root.model.background === "background10" ? token : Qt.rgba(token.r, token.g, token.b, 0.3)
            radius: 0

            RowLayout {
                id: inputs
                x: 8
                y: 16
                width: parent.width - 16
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
                ComboBox {
                    objectName: "rirInput"
                    visible: root.model.showsRirInput
                    Layout.preferredHeight: 40
                    Layout.preferredWidth: 100
                    Material.foreground: Theme.text
                    model: root.model.rirChoices
                    currentIndex: root.model.rirIndex
                    displayText: currentIndex < 0 ? "RIR" : currentText + " RIR"
                    font.pixelSize: 12
                    onActivated: (index) => root.model.chooseRir(root.model.rirChoices[index])
                }
                Item { Layout.fillWidth: true; height: 1 }
                CheckBox {
                    objectName: "setDone"
                    visible: !root.model.isActive
                    checked: root.model.isCompleted
                    onClicked: root.model.toggleCompleted()
                }
                ToolButton {
                    objectName: "setPlay"
                    visible: !root.model.isActive
                    contentItem: MaterialIcon { name: "play_arrow"; size: 24; color: Theme.text }
                    onClicked: root.model.play()
                }
            }
        }

        MyChipAccent {
            objectName: "setHeading"
            x: 8
            y: root.model.isFirst ? 16 : 0
            label: root.model.heading
            fillColor: Theme[root.model.chipFill]
            borderColor: "transparent"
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
                Text { text: "Note"; color: Theme.colorForBackground(Theme.primaryAccent); font: Theme.labelLarge.font }
            }
            SwipeDelegate.onClicked: { root.swipe.close(); root.noteRequested() }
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
