import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.Onboarding

// The login pane of the product landing page.
Column {
    id: root
    required property MovaraLandingViewModel model

    // Below 992 the pane fills the window's height, its ways on at the bottom; from 992 it is as high as its
    // content.
    property real availableHeight: 0

    spacing: 0

    Column {
        id: upper
        width: root.width
        Text {
            width: root.width
            horizontalAlignment: Text.AlignHCenter
            text: Texts.app.landing.login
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
    }
    // The free height pushes the buttons down.
    Item { width: 1; height: Math.max(0, root.availableHeight - upper.height - lower.height) }
    Column {
        id: lower
        width: root.width
        Item { width: 1; height: 16 }
        TextLinkButton {
            objectName: "forgotPasswordButton"
            width: root.width
            label: Texts.app.login.forgotPassword
            onClicked: root.model.forgotPassword()
        }
        Item { width: 1; height: 8 }
        TextLinkButton {
            objectName: "loginWithLinkButton"
            width: root.width
            label: Texts.coaching.signInLink.haveLink
            onClicked: root.model.showLinkSignIn()
        }
        Item { width: 1; height: 8 }
        LandingButton {
            objectName: "loginButton"
            width: Math.min(root.width, 500)
            anchors.horizontalCenter: parent.horizontalCenter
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
}
