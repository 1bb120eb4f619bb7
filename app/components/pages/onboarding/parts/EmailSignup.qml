import QtQuick
import Movara.Shared
import Movara.Onboarding

// The e-mail sign-up block: the form (in a frosted card where the block itself is 768 or wider), then the
// general error. On the client editions the terms line follows the form.
Column {
    id: root
    required property EmailSignupViewModel form
    property bool dense: false
    property real fieldSpacing: 24
    property Item blurredBackdrop: null
    readonly property Theme theme: ThemeBrightnessOverride.theme

    signal termsClicked()
    signal privacyClicked()

    GlassCard {
        width: Math.min(root.width, 600)
        anchors.horizontalCenter: parent.horizontalCenter
        framed: !Responsive.isExtremeSmallScreen(root.width)
        blurredBackdrop: root.blurredBackdrop
        SignUpForm {
            width: parent.width
            form: root.form
            dense: root.dense
            fieldSpacing: root.fieldSpacing
            blurredBackdrop: root.blurredBackdrop
            onTermsClicked: root.termsClicked()
            onPrivacyClicked: root.privacyClicked()
        }
    }
    Item { width: 1; height: root.dense ? 0 : 32 }
    Text {
        objectName: "signUpGeneralError"
        visible: text.length > 0
        width: root.width
        text: root.form.generalError
        color: root.theme.error
        wrapMode: Text.Wrap
    }
}
