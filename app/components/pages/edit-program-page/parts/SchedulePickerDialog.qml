import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.EditProgramPage

// "Select Schedules": the cached schedules with checkboxes; "Done" takes the choice, closing otherwise keeps
// the editor's. The workspace's schedule list replaces the rows once the content libraries are built.
Dialog {
    id: root
    objectName: "schedulePicker"
    required property EditProgramPageViewModel model

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(800, parent ? parent.width : 800)
    height: Math.min(600, parent ? parent.height : 600)
    modal: true
    padding: 0
    visible: root.model.schedulePickerOpen
    onRejected: root.model.dismissPicker()
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onClosed: if (root.model.schedulePickerOpen) root.model.dismissPicker()
    background: Rectangle { color: Theme.background00; radius: Theme.cornerRadius }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.spacing.s
            Text {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.spacing.s
                text: Texts.program.editProgramPage.selectSchedules
                font: Theme.titleMedium.font
                color: Theme.text
            }
            Button {
                objectName: "pickerDone"
                flat: true
                text: Texts.program.editProgramPage.done
                onClicked: root.model.confirmPicker()
            }
        }
        ListView {
            objectName: "pickerRows"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.model.pickerRows
            delegate: CheckDelegate {
                id: row
                required property var modelData
                required property int index
                objectName: "pickerRow_" + index
                width: ListView.view.width
                text: row.modelData.title
                checked: row.modelData.checked
                onClicked: root.model.togglePicked(row.modelData.id)
            }
        }
    }
}
