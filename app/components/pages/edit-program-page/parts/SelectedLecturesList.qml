import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.EditProgramPage

// The program's lectures. The lecture cache comes with the lecture lists (the issue "Knowledge: lecture
// lists, lecture editor and viewer, AI bulk lecture creation"); until then no lecture can be listed.
Column {
    id: root
    objectName: "selectedLectures"
    required property EditProgramPageViewModel model
    spacing: Theme.spacing.s

    SelectionHeader {
        width: root.width
        title: Texts.program.editProgramPage.programLectures
        action: Texts.program.editProgramPage.selectIncludedLectures
        onPick: root.model.openLecturePicker()
    }
    EmptySelection {
        width: root.width
        visible: root.model.lectureRows.length === 0
        icon: "school"
        title: Texts.program.editProgramPage.noLecturesSelected
        hint: Texts.program.editProgramPage.noLecturesSelectedHint
    }
}
