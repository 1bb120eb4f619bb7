import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.EditProgramPage

// The program's lectures that the lecture holder has, in the program's order.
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
    Repeater {
        model: root.model.lectureRows
        delegate: Rectangle {
            required property var modelData
            objectName: "selectedLecture"
            width: root.width
            height: 48
            radius: 20
            color: Theme.background10
            Row {
                anchors { left: parent.left; leftMargin: Theme.spacing.m; verticalCenter: parent.verticalCenter }
                spacing: Theme.spacing.s
                MaterialIcon { name: "school"; size: Theme.sizes.iconSmall; color: Theme.text }
                Text { text: modelData.title; font: Theme.titleSmall.font; color: Theme.text }
            }
        }
    }
}
