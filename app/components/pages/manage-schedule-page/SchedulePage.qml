import QtQuick
import Movara.ManageSchedulePage

// The schedule route's page: the athlete's own program on the personal program page, every other
// schedule in the editor.
Item {
    id: root
    objectName: "schedulePage"
    required property SchedulePageViewModel model

    Loader {
        objectName: "scheduleFrame"
        anchors.fill: parent
        sourceComponent: root.model.isPersonalProgramPage ? personalPage : editorPage
    }
    Component {
        id: personalPage
        PersonalProgramPage { model: root.model }
    }
    Component {
        id: editorPage
        EditSchedulePage { model: root.model }
    }
}
