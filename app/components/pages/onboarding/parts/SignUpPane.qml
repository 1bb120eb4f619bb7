import QtQuick
import Movara.Shared
import Movara.Onboarding

// The sign-up pane of the product landing page; the narrow layout uses the dense form.
Column {
    id: root
    required property MovaraLandingViewModel model
    property bool dense: false

    spacing: 0

    Text {
        text: Texts.app.login.signUp
        color: "white"
        font.pixelSize: 26
        font.bold: true
        bottomPadding: 24
    }
    SignUpForm {
        width: Math.min(root.width, 600)
        anchors.horizontalCenter: parent.horizontalCenter
        form: root.model.signup
        dense: root.dense
        fieldSpacing: root.dense ? 16 : 24
    }
    Text {
        objectName: "signUpGeneralError"
        visible: text.length > 0
        width: root.width
        topPadding: 8
        text: root.model.signup.generalError
        color: Theme.error
        wrapMode: Text.Wrap
    }
    Item { width: 1; height: 24 }
    LandingButton {
        objectName: "signUpButton"
        width: root.width
        label: root.model.isCoachingPlatform ? "Register as Coach" : Texts.app.login.signUp
        onClicked: root.model.signup.signUp()
    }
    Item { width: 1; height: 16 }
    TextLinkButton {
        objectName: "backButton"
        width: root.width
        label: Texts.app.general.goBack
        onClicked: root.model.goBack()
    }
    Item { width: 1; height: 8 }
    TermsLine {
        onTermsClicked: root.model.openTerms()
        onPrivacyClicked: root.model.openPrivacyPolicy()
    }
}
