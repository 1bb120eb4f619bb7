import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AssessmentForms

// Who submitted the form and when, above its questions: the avatar letter, the name, the e-mail line and
// the time, with "Invite as client" for a coach while nobody with that e-mail is known.
MyCard {
    id: root
    required property AssessmentFormPageViewModel model

    objectName: "submittedByHeader"
    visible: root.model.headerVisible
    implicitHeight: visible ? row.implicitHeight + 2 * Theme.spacing.l : 0
    borderWidth: 1
    borderColor: Theme.inputBorder
    tappable: root.model.headerTappable
    onTapped: root.model.openSubmitter()

    Row {
        id: row
        x: Theme.spacing.l
        y: Theme.spacing.l
        width: root.width - 2 * Theme.spacing.l
        spacing: Theme.spacing.m

        Rectangle {
            width: 44
            height: 44
            radius: 22
            color: Theme.primaryAccentLight
            anchors.verticalCenter: parent.verticalCenter
            Text {
                anchors.centerIn: parent
                text: root.model.headerLetter
                font: Theme.titleMedium.font
                color: Theme.darkText
            }
        }
        Column {
            width: row.width - 44 - row.spacing * 3 - (invite.visible ? invite.width : 0) - 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacing.xxs
            Text {
                objectName: "submitterName"
                width: parent.width
                text: root.model.headerName
                textFormat: Text.PlainText
                font: Theme.titleSmall.font
                color: Theme.text
                elide: Text.ElideRight
            }
            Row {
                visible: root.model.headerEmail.length > 0
                spacing: Theme.spacing.xs
                MaterialIcon { name: "mail"; size: 14; color: Theme.mutedText }
                Text {
                    objectName: "submitterEmail"
                    text: root.model.headerEmail
                    textFormat: Text.PlainText
                    font: Theme.bodySmall.font
                    color: Theme.mutedText
                }
            }
            Text {
                objectName: "submittedAt"
                visible: text.length > 0
                text: root.model.headerTime
                font: Theme.bodySmall.font
                color: Theme.mutedText
            }
        }
        KitFilledButton {
            id: invite
            objectName: "inviteButton"
            visible: root.model.showInvite
            tonal: true
            iconName: "person_add"
            text: root.model.texts.invite
            anchors.verticalCenter: parent.verticalCenter
            onClicked: root.model.invite()
        }
        MaterialIcon {
            visible: root.model.headerTappable
            name: "chevron_right"
            size: 24
            color: Theme.mutedText
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
