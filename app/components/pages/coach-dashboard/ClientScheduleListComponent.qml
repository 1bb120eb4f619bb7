import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.ContentCards
import Movara.CoachDashboard

// "User Schedules": the client's programs with their progress, and the menu that gives the client a new
// empty program or a copy of one from the library.
Column {
    id: root
    required property CoachClientPageViewModel model

    objectName: "clientScheduleList"
    spacing: 8

    Item {
        width: root.width
        height: addButton.height
        Text {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.coaching.clientPage.userSchedules
            font: Theme.labelMedium.font
            color: Theme.text
        }
        ToolButton {
            id: addButton
            objectName: "scheduleMenuButton"
            anchors { right: parent.right; rightMargin: 8 }
            contentItem: MaterialIcon { name: "add"; size: Theme.sizes.iconMedium; color: Theme.text }
            onClicked: scheduleMenu.popup()
            OnDemandPopup {
                id: scheduleMenu
                sourceComponent: KitMenu {
                    MenuItem {
                        objectName: "createNewSchedule"
                        height: 48
                        text: Texts.coaching.clientPage.createNew
                        onTriggered: root.model.createNewSchedule()
                    }
                    MenuItem {
                        objectName: "startExistingSchedule"
                        height: 48
                        text: Texts.coaching.clientPage.startExisting
                        onTriggered: root.model.startExistingSchedule()
                    }
                }
            }
        }
    }
    // Each button is made only while it shows.
    Loader {
        active: root.model.showsQuestionnaireButton
        visible: active
        x: 16
        sourceComponent: KitFilledButton {
            objectName: "startQuestionnaire"
            text: Texts.coaching.clientPage.startQuestionnaire
            onClicked: root.model.openQuestionnaire()
        }
    }
    ScheduleStatusesProgressPreview {
        objectName: "clientSchedules"
        visible: root.model.hasSchedules
        width: root.width
        userId: root.model.uid
        schedules: root.model.schedules
    }
    Loader {
        active: !root.model.hasSchedules
        visible: active
        x: 16
        sourceComponent: KitFilledButton {
            objectName: "createProgramForClient"
            iconName: "add"
            text: Texts.coaching.clientPage.createForClient
            onClicked: root.model.createNewSchedule()
        }
    }
}
