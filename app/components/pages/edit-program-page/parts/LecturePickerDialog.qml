import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.EditProgramPage

// "Select Lectures": the knowledge pages' lecture picker over the editor's lectures; its "Done" keeps the
// selection, closing the dialog any other way keeps the lectures as they were.
KitPageDialog {
    id: root
    objectName: "lecturePicker"
    required property EditProgramPageViewModel model

    width: Math.min(800, parent ? parent.width : 800)
    height: Math.min(600, parent ? parent.height : 600)
    padding: 0
    visible: root.model.lecturePickerOpen
    onClosed: if (root.model.lecturePickerOpen) root.model.dismissPicker()
    background: Rectangle { color: Theme.background00; radius: Theme.cornerRadius }

    // The picker's page comes from the knowledge pages, which the App links; without one nothing is drawn.
    readonly property QtObject picker: root.model.lecturePicker
    onPickerChanged: {
        if (root.picker)
            pickerPage.setSource("qrc:/qt/qml/Movara/Knowledge/CoachingLecturesListPage.qml", { model: root.picker })
        else
            pickerPage.source = ""
    }

    Loader {
        id: pickerPage
        objectName: "lecturePickerPage"
        anchors.fill: parent
    }
}
