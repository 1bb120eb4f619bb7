import QtQuick
import Movara.Shared
import Movara.Onboarding

// The form that a password reset link opens: the account's address, the new password twice and the save
// button. Enter in either field saves.
Column {
    id: root
    required property PasswordResetViewModel form

    // The page's blurred banner, which the fields frost.
    property Item blurredBackdrop: null
    // White on the forced-dark landing page; the client editions' page gives its theme's text colour.
    property color textColor: "white"

    spacing: 24

    Text {
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: Texts.coaching.passwordReset.title
        color: root.textColor
        font.pixelSize: 26
        font.bold: true
        wrapMode: Text.Wrap
    }
    Text {
        objectName: "resetHeading"
        visible: root.form.isReady
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: root.form.heading
        color: root.textColor
        wrapMode: Text.Wrap
    }
    FormTextField {
        blurredBackdrop: root.blurredBackdrop
        objectName: "newPasswordField"
        enabled: root.form.isReady
        width: root.width
        text: root.form.password
        hintText: Texts.app.login.password
        errorText: root.form.passwordError
        obscured: true
        onEdited: (text) => root.form.password = text
        onSubmitted: root.form.save()
    }
    FormTextField {
        blurredBackdrop: root.blurredBackdrop
        objectName: "confirmPasswordField"
        enabled: root.form.isReady
        width: root.width
        text: root.form.confirmation
        hintText: Texts.app.login.confirmPassword
        errorText: root.form.confirmationError
        obscured: true
        onEdited: (text) => root.form.confirmation = text
        onSubmitted: root.form.save()
    }
    Text {
        objectName: "resetError"
        visible: text.length > 0
        width: root.width
        text: root.form.generalError
        color: Theme.error
        wrapMode: Text.Wrap
    }
    LandingButton {
        objectName: "savePasswordButton"
        enabled: root.form.isReady
        width: Math.min(root.width, 500)
        anchors.horizontalCenter: parent.horizontalCenter
        label: Texts.coaching.passwordReset.save
        onClicked: root.form.save()
    }
}
