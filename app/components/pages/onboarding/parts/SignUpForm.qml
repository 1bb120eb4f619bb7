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

    // The page's blurred banner, which the fields frost.
    property Item blurredBackdrop: null
    readonly property Theme theme: ThemeBrightnessOverride.theme

    signal termsClicked()
    signal privacyClicked()

    spacing: root.fieldSpacing

    FormTextField {
        blurredBackdrop: root.blurredBackdrop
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
        blurredBackdrop: root.blurredBackdrop
        objectName: "usernameField"
        width: root.width
        dense: root.dense
        text: root.form.username
        hintText: Texts.app.login.username
        errorText: root.form.usernameError
        onEdited: (text) => root.form.username = text
    }
    FormTextField {
        blurredBackdrop: root.blurredBackdrop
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
        blurredBackdrop: root.blurredBackdrop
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
    Text {
        objectName: "signUpTermsLine"
        visible: !root.form.isCoachingPlatform
        width: root.width
        topPadding: 8
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.StyledText
        font.pixelSize: 12
        color: root.theme.textAlpha
        linkColor: root.theme.primaryText
        text: Texts.app.login.bySigningUp + "<a href=\"terms\">" + Texts.app.login.tos + "</a>"
              + Texts.app.login.andThe + "<a href=\"privacy\">" + Texts.app.login.privacyPolicy + "</a>"
        onLinkActivated: (link) => link === "terms" ? root.termsClicked() : root.privacyClicked()
    }
}
