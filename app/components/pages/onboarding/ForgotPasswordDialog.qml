import QtQuick
import Movara.Shared
import Movara.Onboarding

// The body of the forgot-password dialog: the address of the account. The kit dialog around it draws the
// title, the question and the buttons.
Column {
    id: root
    required property ForgotPasswordViewModel model

    topPadding: Theme.spacing.l
    MyTextFormFieldWithLabel {
        objectName: "resetEmailField"
        width: root.width
        showLabel: false
        text: root.model.email
        hintText: Texts.app.login.yourEmailAddress
        inputMethodHints: Qt.ImhEmailCharactersOnly
        onEdited: (text) => root.model.email = text
    }
}
