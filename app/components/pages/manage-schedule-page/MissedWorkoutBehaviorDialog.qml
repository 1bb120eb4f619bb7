import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.ManageSchedulePage

// The choice of what happens to workouts missed on their day. Save closes it with the marked choice,
// Cancel or a click beside it with nothing; the caller writes the value into the schedule.
KitPageDialog {
    id: root
    objectName: "missedWorkoutBehaviorDialog"
    property var initialBehavior
    // Emitted by Save only.
    signal chosen(int behavior)
    title: Texts.program.missedWorkoutBehavior.title

    MissedWorkoutBehaviorDialogViewModel {
        id: vm
        initialBehavior: root.initialBehavior
    }

    contentItem: ColumnLayout {
        spacing: Theme.spacing.s
        Column {
            Layout.fillWidth: true
            spacing: Theme.spacing.s
            Repeater {
                model: vm.choices
                delegate: RadioButton {
                    id: choice
                    required property var modelData
                    objectName: "missedBehavior_" + choice.modelData.value
                    width: parent ? parent.width : 0
                    checked: vm.selectedBehavior === choice.modelData.value
                    onClicked: vm.select(choice.modelData.value)
                    contentItem: Column {
                        leftPadding: choice.indicator.width + choice.spacing
                        spacing: 2
                        Text { width: parent.width - parent.leftPadding; text: choice.modelData.title; font: Theme.bodyMedium.font; color: Theme.text; wrapMode: Text.Wrap }
                        Text { width: parent.width - parent.leftPadding; text: choice.modelData.subtitle; font: Theme.bodySmall.font; color: Theme.textAlpha; wrapMode: Text.Wrap }
                    }
                }
            }
        }
    }

    footer: DialogButtonBox {
        alignment: Qt.AlignRight
        background: Item {}
        Button {
            objectName: "missedBehaviorCancel"
            flat: true
            text: Texts.program.cancel
            onClicked: root.reject()
        }
        Button {
            objectName: "missedBehaviorSave"
            flat: true
            enabled: vm.canSave
            text: Texts.app.general.save
            Material.foreground: Theme.primaryText
            onClicked: {
                root.chosen(vm.selectedBehavior)
                root.accept()
            }
        }
    }
}
