import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.EditProgramPage

// "Select Lectures": stands in for the lecture list in selection mode, which the issue "Knowledge: lecture
// lists, lecture editor and viewer, AI bulk lecture creation" builds; "Done" keeps the selection as it is.
Dialog {
    id: root
    objectName: "lecturePicker"
    required property EditProgramPageViewModel model

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(800, parent ? parent.width : 800)
    height: Math.min(600, parent ? parent.height : 600)
    modal: true
    padding: 0
    visible: root.model.lecturePickerOpen
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onClosed: if (root.model.lecturePickerOpen) root.model.dismissPicker()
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
                text: Texts.program.editProgramPage.selectLectures
                font: Theme.titleMedium.font
                color: Theme.text
            }
            Button {
                objectName: "lecturePickerDone"
                flat: true
                text: Texts.program.editProgramPage.done
                onClicked: root.model.confirmPicker()
            }
        }
        Text {
            objectName: "lecturePickerStandIn"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: Theme.spacing.l
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            text: Texts.program.editProgramPage.lecturePickerStandIn
            font: Theme.bodyMedium.font
            color: Theme.mutedText
        }
    }
}
