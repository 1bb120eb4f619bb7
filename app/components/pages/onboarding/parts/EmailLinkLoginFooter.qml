import QtQuick
import Movara.Shared
import Movara.Onboarding

// The sign-in by e-mail link: an address and a button that mails the link, then the notice that it went out
// with the way back to send again; below, the way to the password login.
Column {
    id: root
    required property LandingViewModel model
    readonly property bool sent: root.model.linkSentNotice.length > 0

    spacing: 12

    FormTextField {
        objectName: "linkEmailField"
        visible: !root.sent
        width: Math.min(root.width, 500)
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.model.linkEmail
        hintText: Texts.app.login.emailAddress
        errorText: root.model.linkEmailError
        inputMethodHints: Qt.ImhEmailCharactersOnly
        onEdited: (text) => root.model.linkEmail = text
        onSubmitted: root.model.sendLoginLink()
    }
    LandingButton {
        objectName: "sendLoginLinkButton"
        visible: !root.sent
        width: Math.min(root.width, 500)
        anchors.horizontalCenter: parent.horizontalCenter
        label: Texts.app.landing.sendLoginLink
        onClicked: root.model.sendLoginLink()
    }
    Text {
        objectName: "linkSentNotice"
        visible: root.sent
        width: root.width
        text: root.model.linkSentNotice
        // The notice holds the address as typed.
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: 15
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    TextLinkButton {
        objectName: "resendLoginLinkButton"
        visible: root.sent
        width: root.width
        label: Texts.app.landing.loginLinkResendOrUseDifferentEmail
        onClicked: root.model.resetLoginLink()
    }
    TextLinkButton {
        objectName: "passwordLoginButton"
        width: root.width
        label: Texts.app.landing.alreadyHaveAnAccountWithPassword
        onClicked: root.model.openPasswordLogin()
    }
}
