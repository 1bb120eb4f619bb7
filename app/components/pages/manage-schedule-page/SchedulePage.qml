import QtQuick
import Movara.ManageSchedulePage

// The schedule route's page: the athlete's own program on the personal program page, every other
// schedule in the editor.
Item {
    id: root
    objectName: "schedulePage"
    required property SchedulePageViewModel model

    // Made from its file: naming both pages here would load the editor's types with the athlete's own
    // program, and the personal program's with every other schedule.
    Loader {
        objectName: "scheduleFrame"
        anchors.fill: parent
        Component.onCompleted: setSource(Qt.resolvedUrl(root.model.isPersonalProgramPage ? "PersonalProgramPage.qml"
                                                                                         : "EditSchedulePage.qml"),
                                         { model: root.model })
    }
}
