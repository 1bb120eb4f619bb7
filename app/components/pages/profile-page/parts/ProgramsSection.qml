import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.ContentCards
import Movara.ProfilePage

// "Your Programs": the progress of the user's programs and the start of a new one.
Column {
    id: root
    required property ProfilePageViewModel model

    objectName: "programsSection"
    spacing: Theme.spacing.s

    SectionHeaderRow {
        width: root.width
        title: Texts.app.profilePage.yourPrograms
        TextLinkButton {
            objectName: "newProgramButton"
            text: Texts.app.profilePage.newButton
            trailingIcon: "add"
            onClicked: root.model.newProgram()
        }
    }
    ScheduleStatusesProgressPreview {
        width: root.width
        allowCreate: true
        onChangeRequested: root.model.refresh()
    }
}
