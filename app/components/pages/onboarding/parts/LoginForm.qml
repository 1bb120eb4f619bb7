import QtQuick
import Movara.Shared
import Movara.Onboarding

// The e-mail and password fields of the login pages; Enter in either runs the sign-in.
Column {
    id: root
    required property LoginFormViewModel form

    // The page's blurred banner, which the fields frost.
    property Item blurredBackdrop: null

    spacing: 24

    FormTextField {
        blurredBackdrop: root.blurredBackdrop
        objectName: "emailField"
        width: root.width
        text: root.form.email
        hintText: Texts.app.login.emailAddress
        errorText: root.form.emailError
        inputMethodHints: Qt.ImhEmailCharactersOnly
        onEdited: (text) => root.form.email = text
        onSubmitted: root.form.signIn()
    }
    FormTextField {
        blurredBackdrop: root.blurredBackdrop
        objectName: "passwordField"
        width: root.width
        text: root.form.password
        hintText: Texts.app.login.password
        errorText: root.form.passwordError
        obscured: true
        onEdited: (text) => root.form.password = text
        onSubmitted: root.form.signIn()
    }
}
