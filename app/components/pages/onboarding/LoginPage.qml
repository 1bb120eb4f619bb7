import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Onboarding

// The login page of the client editions: the heading, the login form and the ways on.
Rectangle {
    id: root
    required property LoginPageViewModel model

    color: "#121212"

    Flickable {
        anchors.fill: parent
        anchors.margins: 32
        contentHeight: content.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            width: Math.min(parent.width, 600)
            x: (parent.width - width) / 2
            Item { width: 1; height: root.height * 0.05 }
            Text { text: "Login"; color: "white"; font.pixelSize: 30; font.bold: true; bottomPadding: 32 }
            LoginForm { width: content.width; form: root.model.loginForm }
            Item { width: 1; height: 32 }
            Text {
                objectName: "generalError"
                visible: text.length > 0
                width: content.width
                text: root.model.loginForm.generalError
                color: Theme.error
                wrapMode: Text.Wrap
            }
            TextLinkButton {
                objectName: "forgotPasswordButton"
                width: content.width
                label: Texts.app.login.forgotPassword
                onClicked: root.model.forgotPassword()
            }
            Item { width: 1; height: 8 }
            LandingButton {
                objectName: "loginButton"
                width: content.width
                label: Texts.app.login.login
                onClicked: root.model.loginForm.signIn()
            }
            Item { width: 1; height: 8 }
            TextLinkButton {
                objectName: "signUpHereButton"
                width: content.width
                label: Texts.app.login.signUpHere
                onClicked: root.model.openSignUp()
            }
        }
    }
}
