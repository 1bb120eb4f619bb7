import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Movara.Shared
import Movara.Texts
import Movara.WorkoutPage

// The band dialog of a set row: one line per band option, the set's own ringed and ticked. Choosing a
// line writes the band at once and leaves the dialog open; "Done" closes it.
KitPageDialog {
    id: root
    required property ExerciseSetInputsViewModel model

    padding: Theme.spacing.xl

    header: Text {
        text: Texts.workout.setInput.bandInput.title
        font: Theme.titleLarge.font
        color: Theme.titleLarge.color
        wrapMode: Text.Wrap
        leftPadding: Theme.spacing.xl
        rightPadding: Theme.spacing.xl
        topPadding: Theme.spacing.xl
    }

    contentItem: ColumnLayout {
        spacing: 0
        Text {
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            text: Texts.workout.setInput.bandInput.message
            font: Theme.bodyMedium.font
            color: Theme.text
            wrapMode: Text.Wrap
        }
        Column {
            Layout.fillWidth: true
            spacing: 0
            Repeater {
                model: root.model.bandChoices
                delegate: ItemDelegate {
                    required property var modelData
                    required property int index
                    objectName: "bandChoice" + index
                    width: parent ? parent.width : 0
                    onClicked: root.model.chooseBand(index)
                    contentItem: Row {
                        spacing: 12
                        Rectangle {
                            width: 30
                            height: 30
                            radius: 15
                            color: modelData.color
                            border.width: modelData.isSelected ? 2 : 0
                            border.color: "white"
                            MaterialIcon {
                                anchors.centerIn: parent
                                visible: modelData.isSelected
                                name: "check"
                                size: 18
                                color: "white"
                            }
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.label
                            font: Theme.bodyMedium.font
                            color: Theme.text
                        }
                    }
                }
            }
        }
    }

    footer: DialogButtonBox {
        background: null
        KitDialogButton {
            objectName: "bandDone"
            text: Texts.app.general.done
            buttonStyle: DialogButtonStyle.Emphasised
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
