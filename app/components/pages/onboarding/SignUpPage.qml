import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Onboarding

// The sign-up page of the client editions; a window lower than 700 gets the compact form.
Rectangle {
    id: root
    required property SignUpPageViewModel model
    readonly property bool compact: root.model.isCompact(root.height)

    color: "#121212"

    Flickable {
        anchors.fill: parent
        anchors.margins: root.compact ? 16 : 32
        contentHeight: content.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            width: Math.min(parent.width, 600)
            x: (parent.width - width) / 2
            Item { width: 1; height: root.height * 0.05 }
            Text { text: Texts.app.login.signUp; color: "white"; font.pixelSize: 30; font.bold: true; bottomPadding: 32 }
            SignUpForm {
                width: content.width
                form: root.model.signup
                dense: root.compact
            }
            Item { width: 1; height: root.compact ? 0 : 32 }
            Text {
                objectName: "generalError"
                visible: text.length > 0
                width: content.width
                text: root.model.signup.generalError
                color: Theme.error
                wrapMode: Text.Wrap
            }
            LandingButton {
                objectName: "signUpButton"
                width: content.width
                label: root.model.isCoachingPlatform ? "Register as Coach" : Texts.app.login.signUp
                onClicked: root.model.signup.signUp()
            }
            Item { width: 1; height: 8 }
            TextLinkButton {
                objectName: "goToLoginButton"
                width: content.width
                label: Texts.app.login.alreadyRegisteredLogin
                onClicked: root.model.goToLogin()
            }
        }
    }
}
