import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

// "Enter Password" before signing in as the client; the typed password is handed on and never kept.
KitPageDialog {
    id: root
    signal proceed(string password)

    objectName: "passwordDialog"
    title: Texts.coaching.clientPage.enterPassword
    width: 360
    onOpened: field.text = ""
    onAccepted: {
        root.proceed(field.text)
        field.text = ""
    }
    onRejected: field.text = ""

    TextField {
        id: field
        objectName: "passwordField"
        width: parent.width
        placeholderText: Texts.coaching.clientPage.password
        echoMode: TextInput.Password
    }
    footer: DialogButtonBox {
        Button {
            objectName: "passwordCancel"
            flat: true
            text: Texts.coaching.clientPage.cancel
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "passwordProceed"
            flat: true
            text: Texts.coaching.clientPage.proceed
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
