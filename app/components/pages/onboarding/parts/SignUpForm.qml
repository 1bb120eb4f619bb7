import QtQuick
import Movara.Shared
import Movara.Onboarding

// The four fields of the e-mail sign-up and, on the coaching platform, the coach / client choice. Enter in
// the confirmation runs the sign-up.
Column {
    id: root
    required property EmailSignupViewModel form
    property bool dense: false
    property real fieldSpacing: 24

    spacing: root.fieldSpacing

    FormTextField {
        objectName: "emailField"
        width: root.width
        dense: root.dense
        text: root.form.email
        hintText: Texts.app.login.emailAddress
        errorText: root.form.emailError
        inputMethodHints: Qt.ImhEmailCharactersOnly
        onEdited: (text) => root.form.email = text
    }
    FormTextField {
        objectName: "usernameField"
        width: root.width
        dense: root.dense
        text: root.form.username
        hintText: Texts.app.login.username
        errorText: root.form.usernameError
        onEdited: (text) => root.form.username = text
    }
    FormTextField {
        objectName: "passwordField"
        width: root.width
        dense: root.dense
        text: root.form.password
        hintText: Texts.app.login.password
        errorText: root.form.passwordError
        obscured: true
        onEdited: (text) => root.form.password = text
    }
    FormTextField {
        objectName: "confirmPasswordField"
        width: root.width
        dense: root.dense
        text: root.form.confirmPassword
        hintText: Texts.app.login.confirmPassword
        errorText: root.form.confirmPasswordError
        obscured: true
        onEdited: (text) => root.form.confirmPassword = text
        onSubmitted: root.form.signUp()
    }
    CoachClientToggle {
        visible: root.form.isCoachingPlatform
        width: root.width
        onClientChosen: root.form.chooseClient()
    }
}
