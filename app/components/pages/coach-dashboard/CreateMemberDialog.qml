import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.CoachDashboard

// The new member dialog's body: the address, the name and the invitation mail box, with its own buttons, so
// that "Invite" can keep the dialog open while the fields are not valid.
ColumnLayout {
    id: root
    required property CreateMemberDialogViewModel model

    objectName: "createMemberDialog"
    spacing: 0

    MyTextFormFieldWithLabel {
        objectName: "memberEmailField"
        Layout.fillWidth: true
        label: Texts.coaching.createMember.email
        text: root.model.email
        errorText: root.model.emailError
        inputMethodHints: Qt.ImhEmailCharactersOnly
        onEdited: (text) => root.model.email = text
    }
    Item { Layout.preferredHeight: Theme.spacing.s }
    MyTextFormFieldWithLabel {
        objectName: "memberNameField"
        Layout.fillWidth: true
        label: Texts.coaching.createMember.name
        text: root.model.name
        errorText: root.model.nameError
        onEdited: (text) => root.model.name = text
    }
    Item { Layout.preferredHeight: Theme.spacing.l }
    Rectangle {
        objectName: "sendEmailOption"
        Layout.fillWidth: true
        implicitHeight: option.implicitHeight + 24
        radius: 12
        color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.1)
        RowLayout {
            id: option
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
            spacing: 0
            CheckBox {
                objectName: "sendEmailBox"
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                padding: 0
                checked: root.model.sendEmail
                onToggled: root.model.sendEmail = checked
            }
            Item { Layout.preferredWidth: Theme.spacing.s }
            MaterialIcon { name: "mail_outline"; size: 20; color: Theme.primaryAccent }
            Item { Layout.preferredWidth: 12 }
            Text {
                Layout.fillWidth: true
                text: Texts.coaching.createMember.sendEmail
                font: Theme.bodySmall.font
                color: Theme.mutedText
                wrapMode: Text.Wrap
            }
        }
        TapHandler { onTapped: root.model.toggleSendEmail() }
    }
    Item { Layout.preferredHeight: Theme.spacing.l }
    RowLayout {
        Layout.alignment: Qt.AlignRight
        spacing: Theme.spacing.s
        KitDialogButton {
            objectName: "createMemberCancel"
            buttonStyle: DialogButtonStyle.Plain
            text: Texts.coaching.createMember.cancel
            onClicked: root.model.cancel()
        }
        KitDialogButton {
            objectName: "createMemberInvite"
            buttonStyle: DialogButtonStyle.FilledAccent
            text: Texts.coaching.createMember.invite
            enabled: !root.model.busy
            onClicked: root.model.submit()
        }
    }
}
