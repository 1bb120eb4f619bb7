import QtQuick
import Movara.Shared
import Movara.Onboarding

// The login pane of the product landing page.
Column {
    id: root
    required property MovaraLandingViewModel model

    spacing: 0

    Text {
        text: "Login"
        color: "white"
        font.pixelSize: 26
        font.bold: true
        bottomPadding: 24
    }
    LoginForm {
        width: Math.min(root.width, 600)
        anchors.horizontalCenter: parent.horizontalCenter
        form: root.model.loginForm
    }
    Text {
        objectName: "generalError"
        visible: text.length > 0
        width: root.width
        topPadding: 8
        text: root.model.loginForm.generalError
        color: Theme.error
        wrapMode: Text.Wrap
    }
    Item { width: 1; height: 16 }
    TextLinkButton {
        objectName: "forgotPasswordButton"
        width: root.width
        label: Texts.app.login.forgotPassword
        onClicked: root.model.forgotPassword()
    }
    Item { width: 1; height: 8 }
    LandingButton {
        objectName: "loginButton"
        width: root.width
        label: Texts.app.login.login
        onClicked: root.model.loginForm.signIn()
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
