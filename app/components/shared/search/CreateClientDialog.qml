import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared

// "Invite Client": the e-mail and the name, checked when sent; "Send Invitation" keeps the dialog open.
ColumnLayout {
    id: root
    required property CreateClientDialogViewModel model

    objectName: "createClientDialog"
    width: 400
    spacing: Theme.spacing.m

    MyTextFormFieldWithLabel {
        objectName: "clientEmailField"
        Layout.fillWidth: true
        label: root.model.texts.email
        hintText: root.model.texts.emailHint
        inputMethodHints: Qt.ImhEmailCharactersOnly
        text: root.model.email
        errorText: root.model.emailError
        onEdited: (text) => root.model.email = text
    }
    MyTextFormFieldWithLabel {
        objectName: "clientNameField"
        Layout.fillWidth: true
        label: root.model.texts.name
        hintText: root.model.texts.nameHint
        text: root.model.name
        errorText: root.model.nameError
        onEdited: (text) => root.model.name = text
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacing.s
        Item { Layout.fillWidth: true }
        Button {
            objectName: "clientCancel"
            flat: true
            text: root.model.texts.cancel
            onClicked: root.model.cancel()
        }
        KitFilledButton {
            objectName: "clientSend"
            iconName: "send"
            text: root.model.texts.send
            onClicked: root.model.submit()
        }
    }
}
